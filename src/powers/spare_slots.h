#pragma once

#include "powers/active_skill_kame_goku.h"
#include "powers/active_skill_power2.h"

// Slots that a fighter's template may carry in place of its power slots. Each fires one family's
// power, whatever family the fighter belongs to, and lifts the dark backdrop as soon as it fires.

/// A first power that is always the plain beam.
class ActivePower1Goku : public ActiveSKillKame_Goku {
public:
    void OnAction() override;

protected:
    std::vector<StrategyRow> Strategies() const override;
    std::vector<TimingRow> Timings() const override;
    void OnStarted() override;
};

/// A second power that is always the plain great ball.
class ActiveUltiGoku : public ActiveSkillPower2 {
public:
    void OnAction() override;

protected:
    std::vector<StrategyRow> Strategies() const override;
    std::vector<TimingRow> Timings() const override;
};

/// The second-power slot under another name.
class ActiveUltiSuperman : public ActiveSkillPower2 {};
