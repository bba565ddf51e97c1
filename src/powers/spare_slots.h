#pragma once

#include "powers/active_skill_kame_goku.h"
#include "powers/active_skill_power2.h"

// Slots that a fighter's template may carry in place of its power slots. Each fires one family's
// power, whatever family the fighter belongs to.

/// A first power that is always the plain beam.
class ActivePower1Goku : public ActiveSKillKame_Goku {
protected:
    std::vector<StrategyRow> Strategies() const override;
    std::vector<TimingRow> Timings() const override;
};

/// A second power that is always the plain great ball.
class ActiveUltiGoku : public ActiveSkillPower2 {
protected:
    std::vector<StrategyRow> Strategies() const override;
    std::vector<TimingRow> Timings() const override;
};

/// The second-power slot under another name.
class ActiveUltiSuperman : public ActiveSkillPower2 {};
