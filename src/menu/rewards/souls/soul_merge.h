#pragma once

#include "data/enums.h"

/// How a number of merges went.
struct MergeOutcome {
    int successes = 0;
    int failures = 0;
};

/// Tries so many times to turn two owned souls of a tier into one of the next. A failure costs one
/// soul. The caller sees to it that there is a pair for each attempt.
MergeOutcome MergeSouls(SoulsID tier, int attempts);

inline SoulsID NextTier(SoulsID tier) {
    return static_cast<SoulsID>(ToIndex(tier) + 1);
}
