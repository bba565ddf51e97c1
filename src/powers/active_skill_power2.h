#pragma once

#include "powers/power_slot.h"

/// The slot of the second power.
class ActiveSkillPower2 : public PowerSlot {
public:
    void OnAction() override;

protected:
    std::vector<StrategyRow> Strategies() const override;
    std::vector<TimingRow> Timings() const override;
    void OnStarted() override;
    void OnEnded() override;
};
