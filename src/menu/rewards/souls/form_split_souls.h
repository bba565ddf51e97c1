#pragma once

#include "menu/rewards/souls/soul_bench.h"

/// Splits a soul into two of the tier below, which never fails: one, or all of the tier.
class FormSplitSouls : public SoulBench {
public:
    void OnClickSplit(bool isNormal);

private:
    void Bind(Binder& layout) override;
    SoulsID Choose(SoulsID tier) override;
};
