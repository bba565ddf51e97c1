#pragma once

#include "battle/hero/base_player.h"
#include "engine/time/sequence.h"

struct BreakThroughData;

enum class SkillType { Melee, Skill1, SkillPower1, SkillPower2, Tele };

/// The player's fighter. Its operations are split by concern: hero_stats.cpp (set-up),
/// hero_movement.cpp (the step), hero_requests.cpp (buttons), hero_damage.cpp (hits and death)
/// and hero_special_form.cpp.
class CharController : public BasePlayer {
public:
    static constexpr int kChargeSound = 10;

    void Init() override;
    /// Works out the fight's numbers from level, cards, set bonus, game mode and passives.
    void GetStats(const CharacterData& record);

    void UpdatePlayer() override;
    void Movement(MoveType direction);
    void Move(Vec2 direction) override;
    void OnIdle();

    void Block(bool start) override;
    void OnChargeKI(bool charging) override;
    void OnMeleeAtk() override;
    void OnSkillSpam() override;
    void OnSkillPower1() override;
    void OnSkillPower2(bool isAuto) override;
    void OnTeleport() override;
    /// Drops the destruction strike on the field.
    void OnSkillDestruction();

    void TakeDamage(const HitSpec& hit, GameObject* attacker, Vec2 point) override;
    void OnHit() override;
    void OnHitFalling() override;
    /// Cancels whatever skill runs.
    void OnCheckReset();
    /// Lets the tower's items and the special form answer the health that is missing.
    void OnCheckPercentDecHP();
    void OnActiveComboOfGod();

    /// The special button's request.
    void OnUsingSkillBreak();
    /// No form is under way, and a use is left.
    bool HasSpecialLeft() const;
    float OnGetIncreaseDamage(float damage) const;

    /// What the story's star missions ask about.
    bool isUsedMelee = false, isUsedSkill1 = false, isUsedSkillTele = false;
    bool isUsedSkillPower1 = false, isUsedSkillPower2 = false;
    SkillType skillTypeUsing = SkillType::Melee;

    /// The bases that the `Berseker` and `LastChance` items grow from.
    float damageSaved = 0;
    float incPowerKISaved = 0;
    /// What the cards add; a league opponent gets the same.
    float damageAddByCards = 0, HPAddByCards = 0;

    /// Card passives; each is 0 without its card.
    float dameByComboOfGod = 0;
    float percentPassHakai = -1;
    bool isActiveComboOfGod = false;

    /// The special form: its row (null if the hero has none), uses, and the seconds it has left.
    const BreakThroughData* dataBreak = nullptr;
    int indexUseBreak = 0, limitUseBreak = 0;
    float timerDuringBreak = 0;

protected:
    void OnGroundContact() override;
    void OnMeleeContact(Vec2 point) override;
    void OnFinisherContact(Vec2 point) override;

private:
    /// The ki that raising the guard needs, and that a blocked skill hit costs.
    static constexpr float kBlockCost = 10;

    void AddCards(const CharacterData& record);
    void ApplyModeFactors();
    void ApplyPassives(const CharacterData& record);

    void ReadStick();
    void ReadDeveloperKeys();
    void UpdateReactions();
    bool CanMove() const;

    bool CanCast(const BaseActiveSkill& slot) const;
    bool CanCastPower(const BaseActiveSkill& slot) const;
    /// Pays for an action, or signals that ki is short.
    bool PayKi(float cost, float required);
    void RecordUse(SkillType type, bool& isUsed);
    void StartPower(int power);
    void RollDestruction();
    Sequence IETeleport(float delay);

    void LoseHealth(float amount);
    void Die();

    void UpdateSpecialForm();
    Sequence IEShowOzaru(bool isGiant);
    void BeginForm(bool isGiant = false);
    /// Makes `other` the hero of the fight, in this one's place and condition.
    void HandOverTo(CharController& other);
    void OnEndOzaruSkill();

    Vec2 stick{};
    float minY = -4.26f;
    float timerHitNormal = 0, timerHitFalling = 0, timerStandUp = 0, timerComboOfGod = 0;

    float percentAngry = 0;
    float percentRegenKiByHurryUp = 0;
    float damageAddByPassPerfectForm = 0;
    bool isUsingPassAngry = false;
    bool isDescDameByPerfectForm = false;

    float damamgeSavedTransform = 0;
    /// False from the start of a form until its end has been carried out.
    bool isEndUsingBreak = true;
};

/// Drives the hero every step, unless the fight is paused.
class PlayerGoku : public CharController {
private:
    void Update() override;
};

/// The same driver under a second name, for a template that carries it.
class PlayerVegeta : public PlayerGoku {};

/// Drives the hero every step, paused or not.
class PlayerView : public CharController {
public:
    /// Sets the hero up after four seconds.
    Sequence IEWaitStart();

private:
    void Update() override;
};
