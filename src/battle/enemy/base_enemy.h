#pragma once

#include <span>

#include "battle/enemy/ai_state.h"
#include "battle/fighter/fighter_base.h"

enum class AIStyle : int;

/// The opponent's side of a fighter: who it is, how the game mode sets its numbers, and the flags
/// through which skills and slots talk to its AI.
class BaseEnemy : public FighterBase {
public:
    BaseEnemy() : FighterBase(TargetType::Enemy) {}

    /// Sets the opponent up for the game mode; a tower floor may do so again.
    virtual void InitInfor();

    /// Moves the AI on. Death is final: nothing but a new set-up leaves `DieState`.
    void SetState(AIState state);
    AIState State() const { return aiState; }
    /// Dead, or about to be counted so by its next step.
    bool IsBeaten() const { return isDie || aiState == AIState::DieState; }
    /// A weighted random index of `weights`.
    static int GetRandom(std::span<const float> weights);

    /// The story level's opponent number, or the bot's.
    int Id = 0;
    AIStyle aiStyle{};
    /// While set, the AI makes no new choice.
    bool isFeeze = false;

    /// The action of the current attack state has been started.
    bool IsOnMeleeAtk = false, IsOnSkill1 = false, IsOnSkillPower1 = false, IsOnSkillPower2 = false;
    /// The last weighted draw, which the next choice may reuse.
    int storeRandom = 0;

    /// The hero's combo counts between which its combo bonus fires next.
    int minCheckCombo = 10, maxCheckCombo = 20;
    /// Kept for the blade rain, which counts its hits here.
    int countDameUltimateSuperMan = 0;

protected:
    AIState aiState = AIState::NormalState;
    /// How long the special form lasts.
    float limitTimeBreak = 0;

private:
    void SetUpStory();
    void SetUpVersus();
    void SetUpLeague();
    void SetUpChallenge();
    void SetUpTower();
    void SetUpRaid();
};
