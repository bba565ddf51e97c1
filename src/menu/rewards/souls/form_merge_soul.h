#pragma once

#include "menu/rewards/souls/soul_bench.h"

/// Merges two souls into one of the next tier, by chance: once, or as often as there are pairs.
class FormMergeSoul : public SoulBench {
public:
    void OnClickMergeNormal() { Merge(1); }
    void OnClickMergeFast() { Merge(MostAttempts()); }

private:
    void Bind(Binder& layout) override;
    SoulsID Choose(SoulsID tier) override;
    void Merge(int attempts);

    Ref<Text> txtProbability;
};
