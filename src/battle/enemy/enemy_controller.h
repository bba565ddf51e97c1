#pragma once

#include "battle/enemy/attack_weights.h"
#include "battle/enemy/base_enemy.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"

/// The computer's fighter. Its operations are split by concern: enemy_states.cpp (the step and the
/// timed states), enemy_choice.cpp (what to do next), enemy_movement.cpp, enemy_actions.cpp,
/// enemy_damage.cpp and enemy_special_form.cpp.
class EnemyController : public BaseEnemy {
public:
    void InitInfor() override;

    /// Runs the current state, and makes a choice when a wait has allowed one.
    void States();
    void AiAgent();
    void UpdateEnemy();
    void CheckDirection();
    /// Takes one step of the move under way.
    void Movement();
    /// Shows the walk towards the hero, for whoever moves the opponent by a tween, and ends it.
    void ShowAdvance() { ShowMove(MoveType::Foward); }
    void MoveEnd() { ShowMove(MoveType::None); }

    /// The actions. Their states call them every step; each starts once.
    void OnMeleeAtk();
    void OnSkill1Spam();
    void OnSkillPower1();
    void OnSkillPower2();
    void OnTeleport();
    /// The hero has started to charge a power: half of the time, the opponent dodges.
    void OnAppear();
    /// Clears the four started flags and sends the AI to `ResetAI`.
    void FinishAction() override;

    void TakeDamage(const HitSpec& hit, GameObject* attacker, Vec2 point) override;
    void OnHit() override;
    void OnHitFalling() override;
    /// Stops the current action.
    void OnReset();
    /// Removes what a running skill has put on the field.
    void OnCheckReset();

    /// A league opponent's special form.
    void OnUsingSpecialSkill();

    /// Sets the base attack weights from `aiStyle`, or to the five given.
    void CheckAIStylePvp();
    void SetProbs(float melee, float skill1, float power1, float power2, float teleport);
    /// A random whole number from 0 to 99.
    static float ReturnRandom();

    /// Seconds of the pause after every action; it sets the AI's pace.
    float aiStatesLife = 0.6f;
    /// Seconds of `HitState`, which no hit enters: the stun of a hit is timed by the step.
    float hitRate = 0.5f;

protected:
    void OnGroundContact() override;
    void OnMeleeContact(Vec2 point) override;
    void OnFinisherContact(Vec2 point) override;

private:
    /// Within this gap along x the hero counts as near, and a strike needs no dash.
    static constexpr float kMeleeRange = 3;

    /// What the AI remembers between steps. A new set-up forgets it all.
    struct Mind {
        /// A choice is allowed, and `storeRandom` holds one already.
        bool inititiateAI = false, gotRandom = false;
        float nrmTimer = 0, closeTimer = 0, blockTimer = 0, aiTimer = 0, nrmTimerTele = 0,
              hitTimer = 0;
        float timerHitNormal = 0, timerHitFalling = 0, timerStandUp = 0, timerUsingBreak = 0;
        /// A ki charge runs, and the level that ends it.
        bool isOnRegenKi = false;
        float rateKiRegen = 0;
        /// The move: its target, whether that is chosen, and whether its steps are being taken.
        MoveType moveType = MoveType::None;
        Vec2 vtDir{};
        bool isFindVtMoved = false, isStepping = false;
        /// The move backs away from a melee hit.
        bool isMoveWhenHitting = false;
        bool isTeleportRunning = false;
    };

    void Wait(float& timer, float seconds);
    void ResetAI();
    void BlockStates();
    void HitFallingState();
    void HitStates();
    void OnRegenKi();
    void DieState();

    int DrawChoice() const;
    void ChooseByKi();
    void OnAttack();
    void StartKiCharge(float target);
    void StopKiCharge();
    float DrawKiTarget() const;
    /// Drops block, teleport pose, fall and ki charge, to start something new.
    void GetReady();

    void OnMove();
    void StartMove(MoveType direction, Vec2 target);
    Vec2 DrawRetreat() const;
    void Move();
    void OnMoveEnded();
    Sequence IEAppearPlayer();
    void AppearMove();

    void DashAndStrike(Vec2 target, float seconds);
    void StartPower(int power, bool& started, float cost);
    Sequence IETeleport(float delay);

    bool TryBlock();
    void CountHeroHits(int hits);
    /// Takes the hit's health; a spared opponent loses none and gives the hero no combo bonus.
    void LoseHealth(float amount, bool isSpared = false);
    /// Answers a health of zero; tells whether the opponent is beaten.
    bool CheckDeath();
    void OnBloodthirst();
    void OnCheckComboOfGod();

    void TaskUsingSpecialSkill();
    void OnEndSkillSpecial();
    void HandOverTo(EnemyController& other);

    Mind mind;
    /// The style's weights, before ki and distance move their shares.
    AttackWeights probs;
    float distanceToPlayerX = 0, distanceToPlayerY = 0;
    Tween dash;
};

/// Drives the opponent every step, unless the fight is paused.
class EnemyView : public EnemyController {
private:
    void Update() override;
};
