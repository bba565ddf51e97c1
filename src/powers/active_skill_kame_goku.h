#pragma once

#include "powers/power_slot.h"

/// The slot of the first power.
class ActiveSKillKame_Goku : public PowerSlot {
public:
    void OnSkill(bool isCharge) override;

protected:
    std::vector<StrategyRow> Strategies() const override;
    std::vector<TimingRow> Timings() const override;
    void OnEnded() override;

private:
    /// The tutorial's opponent walks up to the hero for the lesson on blocking.
    Sequence IEWaitOpenTut();
};
