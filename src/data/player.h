#pragma once

#include <string>

#include "data/data_extenstions.h"
#include "data/rewards/quests.h"
#include "data/variable_system.h"

/// The player's quests and achievements, by their rows in the tables, and small rules about goods.
/// A record is open, then reached (and from then on frozen), then completed by taking its reward.
namespace Player {

/// A quest or an achievement has just been reached.
inline Signal<> onQuestReached;

const MissionProgress& GetMissionProgress(int index);
bool IsMissionReached(int index);
bool IsMissionCompleted(int index);
void SetMissionCompleted(int index, bool isClaimed);
void UpdateProgressMission(int index, int valAdd);
std::string GetTextMission(int index);

/// Adds one to every quest of this type.
void ReportMission(MissionType type);

/// Starts every quest afresh, for a new day.
void ResetMissions();

const ArchieProgress& GetAchievementProgress(int index);
bool IsAchievementReached(int index);
bool IsAchievementCompleted(int index);
void SetAchievementCompleted(int index, bool isClaimed);
void UpdateProgressAchievement(int index, int valAdd, bool isSetData);
std::string GetTextAchievement(int index);

/// Brings the achievements that mirror the player's state up to date.
void OnCheckAchievement();

/// Reads both progress lists from the save and pads them to the length of their tables.
void LoadProgress();

int GetCoinsBoughtItem(StarType star);  ///< paid for selling a card
int GetGemsNeedUnEquip(StarType star);  ///< charged for taking one off
void AddOrSpendKeys(KeyType kind, int count);

/// The passives of the cards of three stars or more that the hero wears.
PassiveStars GetPassiveSkill(const CharacterData& hero);

/// Shows as many of the objects as the card has stars.
template <class Objects>
void ActiveStars(const Objects& icons, StarType star) {
    int index = 0;
    for (const auto& icon : icons) icon->SetActive(index++ <= ToIndex(star));
}

}  // namespace Player
