/*
 * Describes the fields of the quest and achievement records and looks their rows up by position,
 * which makes row order part of the contract.
 */
#include "data/rewards/quests.h"

#include "data/tables/resource_asset.h"

// The JSON reader recognises a record by such a line and matches fields by these exact names.
BOOST_DESCRIBE_STRUCT(MissionReward, (), (typeReward, keyType, reward))
BOOST_DESCRIBE_STRUCT(MissionConfig, (), (Type, valCondition, missionReward))
BOOST_DESCRIBE_STRUCT(ArchievementConfig, (), (Type, valCondition, archieReward))
BOOST_DESCRIBE_STRUCT(MissionAllData, (), (valCondition, typeReward, keyType, valGift))

namespace {

const Table<MissionConfig> kMissions{"Game/Missions"};
const Table<ArchievementConfig> kAchievements{"Game/Archievements"};
const Table<MissionAllData> kTrack{"quest_track"};

}  // namespace

int Mission::Count() {
    return static_cast<int>(kMissions->size());
}

const MissionConfig& Mission::GetConfig(int index) {
    // `at` checks the index: with 20 rows, 0 to 19 work, while 20 or -1 throws
    // `std::out_of_range`.
    return kMissions->at(index);
}

MissionType Mission::GetMissionType(int index) {
    return GetConfig(index).Type;
}

const std::vector<MissionAllData>& Mission::Track() {
    return kTrack.Value();
}

int Archievement::Count() {
    return static_cast<int>(kAchievements->size());
}

const ArchievementConfig& Archievement::GetConfig(int index) {
    return kAchievements->at(index);
}
