#pragma once

#include <string_view>

#include "engine/base/enum.h"

NAMED_ENUM(LevelDifficulty, Easy, Normal, Hard, Hell, God);
NAMED_ENUM(PassLevelStatus, Fail, Pass, FailAfterPassed, Repass);
NAMED_ENUM(AdsType, RewardedVideo, Interstitial);

/// The event logger: fire and forget. Without a logger address, as in unit tests, nothing is sent.
namespace LogManager {

void LogLevel(int level, LevelDifficulty difficulty, int durationSeconds, PassLevelStatus status,
              std::string_view where);

/// `flowType` is "source" for currency gained and "sink" for currency spent.
void LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                 std::string_view currency, int amount, int level);

void LogAds(AdsType type, std::string_view where, int level);

}  // namespace LogManager
