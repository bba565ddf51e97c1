#pragma once

#include "powers/active_skill_kame_goku.h"
#include "powers/active_skill_power2.h"

class Power1Kame;
class Power2SpiritBomb;

/// A slot that a fighter's template may carry in place of one of its power slots. It fires one
/// family's power, whatever family the fighter belongs to, and lifts the dark backdrop as soon as
/// it fires. Only the fused form charges faster than the table says.
template <class Slot, class Strategy>
class SpareSlot : public Slot {
public:
    void OnAction() override;

protected:
    std::vector<PowerSlot::StrategyRow> Strategies() const override;
    std::vector<PowerSlot::TimingRow> Timings() const override;
};

/// A first power that is always the plain beam.
class ActivePower1Goku : public SpareSlot<ActiveSKillKame_Goku, Power1Kame> {
protected:
    void OnStarted() override;
};

/// A second power that is always the plain great ball.
class ActiveUltiGoku : public SpareSlot<ActiveSkillPower2, Power2SpiritBomb> {};

/// The second-power slot under another name.
class ActiveUltiSuperman : public ActiveSkillPower2 {};
