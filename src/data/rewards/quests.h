#pragma once

#include <vector>

#include "data/enums.h"

/// `PlayModePC` is the tower, `PlayModeApe` the raid and `RaidBoss` the daily challenge.
NAMED_ENUM(MissionType, WinStory, LuckyWheel, PlayModePC, PlayModeApe, PlayModePvp, WinMatchPvp,
           WinModeVersus, PlayRaidBoss, WinRaidBoss);

NAMED_ENUM(ArchievemnentType, PassLevel, UnlockNumberHeroes, CollectSoul2, CollectSoul3,
           CollectSoul4, CollectSoul5, CollectSoul6, CollectSoul7, CollectSoul8, CollectSoul9,
           CollectSoul10, FirstPvpMatch, PromotePvpLeague1, PromotePvpLeague2, PromotePvpLeague3,
           PromotePvpLeague4, PromotePvpLeague5, PromotePvpLeague6, PassStagePowerMode);

/// Coins, gems or keys; never souls.
struct MissionReward {
    TypeReward typeReward = TypeReward::Coins;
    KeyType keyType = KeyType::Common;
    int reward = 0;
};
using ArchieReward = MissionReward;

struct MissionConfig {
    MissionType Type = MissionType::WinStory;
    int valCondition = 0;
    MissionReward missionReward;
};

struct ArchievementConfig {
    ArchievemnentType Type = ArchievemnentType::PassLevel;
    int valCondition = 0;
    ArchieReward archieReward;
};

/// One step of the track that pays for the number of quests completed today.
struct MissionAllData {
    int valCondition = 0;
    TypeReward typeReward = TypeReward::Coins;
    KeyType keyType = KeyType::Common;
    int valGift = 0;
};

/// The daily quests.
namespace Mission {

int Count();
const MissionConfig& GetConfig(int index);
MissionType GetMissionType(int index);
const std::vector<MissionAllData>& Track();

}  // namespace Mission

namespace Archievement {

int Count();
const ArchievementConfig& GetConfig(int index);

/// The row of the second kind of soul; the higher kinds follow it.
inline constexpr int kFirstSouls = 17;

/// The row of the first league fight. The promotion to league n is n rows further.
inline constexpr int kFirstLeagueFight = 26;

}  // namespace Archievement
