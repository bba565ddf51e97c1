#pragma once

#include <string_view>

/// How much the picture may cost. Game rules never depend on it.
namespace QualitySettings {

inline constexpr int kLow = 1;
inline constexpr int kMedium = 2;
inline constexpr int kHigh = 3;

int Level();
std::string_view LevelName();
void SetLevel(int level);  ///< clamped to the three levels
void IncreaseLevel();
void DecreaseLevel();

/// The share of optional detail to draw; lowered while the device is hot.
inline float lodBias = 1.f;

/// The most frames to draw in a second. The logic rate does not follow it.
inline int targetFrameRate = 60;

}  // namespace QualitySettings
