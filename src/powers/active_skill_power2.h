#pragma once

#include "powers/power_slot.h"

/// The slot of the second power.
class ActiveSkillPower2 : public PowerSlot {
public:
    void OnAction() override;
    /// A late end of a use, which no family asks for: after the wait an eruption's caster goes
    /// back to where it charged, and a fighter of the first family fires two more shots.
    Sequence IEEndAction(float seconds, Characters family);

    /// Where the eruption's caster stood as it charged.
    Vec2 posSave{};

protected:
    std::vector<StrategyRow> Strategies() const override;
    std::vector<TimingRow> Timings() const override;
    void OnStarted() override;
    void OnEnded() override;
};
