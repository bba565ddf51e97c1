/*
 * Keeps one process-wide level, which changes only through the clamp in SetLevel; LevelName relies
 * on that when it indexes its array.
 */
#include "platform/quality.h"

#include <algorithm>
#include <array>

namespace QualitySettings {
namespace {

int current = kMedium;

}  // namespace

int Level() {
    return current;
}

std::string_view LevelName() {
    constexpr std::array kNames{"Low", "Medium", "High"};
    return kNames[current - kLow];
}

void SetLevel(int level) {
    current = std::clamp(level, kLow, kHigh);
}

void IncreaseLevel() {
    SetLevel(current + 1);
}

void DecreaseLevel() {
    SetLevel(current - 1);
}

}  // namespace QualitySettings
