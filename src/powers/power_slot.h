#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "powers/base_active_skill.h"
#include "powers/base_power_skill.h"

/// What both power slots are: the close-up of the charge, the hand-off to the fighter's strategy,
/// and the keeper of all that a use has under way, so that nothing is left however it ends.
class PowerSlot : public BaseActiveSkill {
public:
    void OnSkill(bool isCharge) override;
    void OnAction() override;
    void OnInterrupted() override;

    /// Runs steps after a wait, unless the use is broken off first.
    void Later(float seconds, Steps steps);
    /// Moves the fighter in a straight line; a hit on it stops the move.
    void Move(Vec2 to, float seconds, float delay, Steps arrival);
    /// Winds a release up after a wait, whether or not the skill phase still runs.
    void DelayEndAction(float seconds, Ending ending);

    /// Made by the charge, for the release to fire.
    std::vector<Ref<GameObject>> held;
    /// On the fighter or around it until the release is wound up.
    std::vector<Ref<GameObject>> carried;
    /// Fired already, but gone if the fighter is hit.
    std::vector<Ref<GameObject>> lstSkillCopy;
    /// Fired already, and put away when the release is wound up.
    Ref<GameObject> objSkill;
    /// The ally who has come down to help.
    Ref<GameObject> objCharHelp;
    /// While it runs, the charge glows outlast the skill phase.
    SequenceHandle rain;

protected:
    struct StrategyRow {
        Who who;
        std::unique_ptr<BasePowerSkill> (*make)();
    };
    template <class Strategy>
    static std::unique_ptr<BasePowerSkill> Use() {
        return std::make_unique<Strategy>();
    }
    /// Forms whose phases are not as long as the table says.
    struct TimingRow {
        Who who;
        std::optional<float> charge{}, skill{};
    };

    virtual std::vector<StrategyRow> Strategies() const = 0;
    virtual std::vector<TimingRow> Timings() const = 0;

    void SetupSkill() override;
    void OnStarted() override;
    void OnEnded() override;
    void OnDisable() override;

    /// In a ranked fight the opponent may dodge when it sees the hero's charge.
    void WarnOpponent() const;
    /// One opponent hardly charges its powers, except in the story.
    void HurryTheHastyOpponent();

private:
    Sequence IEdelayEndAction(float seconds, Ending ending);
    void HideGlows() const;
    /// The release's own object: hidden if it is the fighter's, else gone.
    void PutAway(Ref<GameObject>& object) const;
    void DropUnfinished();

    std::unique_ptr<BasePowerSkill> strategy;
    std::vector<SequenceHandle> waiting;
    SequenceHandle endStep;
    Tween move;
};
