/*
 * Keeps the progress of quests and achievements, and answers what cards are worth and which
 * passives a hero gets from them. Both kinds of progress go through ProgressList, which works on
 * the shared records in VariableSystem and writes the whole list to the save after a change.
 * LoadProgress has to fill the records before they are read or updated by row. ReportMission then
 * adds single steps and OnCheckAchievement mostly sets totals; reaching a target emits
 * onQuestReached, while claiming is a separate mark.
 */
#include "data/player.h"

#include <algorithm>
#include <array>

#include "core/text/tr.h"
#include "data/cards/cards.h"
#include "data/save/custom_player_prefs.h"
#include "engine/base/math.h"

BOOST_DESCRIBE_STRUCT(MissionProgress, (), (Id, ValProgress, IsClaimed))
BOOST_DESCRIBE_STRUCT(ArchieProgress, (), (ID, ValProgress, IsClaimed))

namespace Player {
namespace {

/// The rules that the quests' list and the achievements' list share.
template <class Record, class Config>
struct ProgressList {
    std::string_view key;
    std::vector<Record>& records;
    int (*count)();
    const Config& (*config)(int);

    void Save() const { CustomPlayerPrefs::SetObjectValue(key, records); }

    /// Records go by position; those added for a table that has grown carry no number.
    void Assign(std::vector<Record> stored) const {
        records = std::move(stored);
        const bool isNew = records.empty();
        const bool isShort = std::ssize(records) < count();
        for (int row = static_cast<int>(records.size()); row < count(); ++row) {
            // With a table of 4 rows, an empty list gets the numbers 0 to 3, while a list of 2
            // gets two more records numbered 0.
            records.push_back({isNew ? row : 0});
        }
        // A list that was whole stays as it was stored.
        if (isNew || isShort) Save();
    }

    void Load() const {
        using List = std::vector<Record>;
        List stored = CustomPlayerPrefs::GetObjectValue<List>(key).value_or(List{});
        // A negative value is raised to zero in memory; this alone does not write the save.
        for (Record& record : stored) record.ValProgress = std::max(0, record.ValProgress);
        Assign(std::move(stored));
    }

    bool IsReached(int row) const {
        return records.at(row).ValProgress >= config(row).valCondition;
    }

    void SetClaimed(int row, bool isClaimed) const {
        records.at(row).IsClaimed = isClaimed;
        Save();
    }

    void Update(int row, int value, bool isSet) const {
        Record& record = records.at(row);
        // Added as double, since the sum of two ints could overflow an int.
        const int progress = isSet ? value : ToInt(static_cast<double>(record.ValProgress) + value);
        // Progress freezes once the target is met or the reward claimed, so the signal below is
        // not repeated. With a target of 3, a step from 2 to 3 is saved and signalled, and a
        // further step changes nothing.
        if (record.IsClaimed || IsReached(row)) return;
        record.ValProgress = progress;
        Save();
        if (IsReached(row)) onQuestReached.Emit();
    }
};

constexpr ProgressList<MissionProgress, MissionConfig> kMissions{
    "MissionProgresses", VariableSystem::MissionProgresses, Mission::Count, Mission::GetConfig};
constexpr ProgressList<ArchieProgress, ArchievementConfig> kAchievements{
    "AchievementProgresses", VariableSystem::AchievementProgresses, Archievement::Count,
    Archievement::GetConfig};

/// In `MissionType` order.
constexpr std::array kMissionTexts{
    Key::MissionWinStory,    Key::MissionLuckyWheel,   Key::MissionJoinPowerMode,
    Key::MissionJoinApeMode, Key::MissionJoinPvp,      Key::MissionWinPvp,
    Key::MissionWinVersus,   Key::MissionJoinRaidBoss, Key::MissionWinRaidBoss};

constexpr std::array kPromotionTexts{
    Key::AchiePromoteAmateurLeague,   Key::AchiePromoteProPlayerLeague,
    Key::AchiePromoteTopPlayerLeague, Key::AchiePromoteLegendLeague,
    Key::AchiePromoteGodLeague,       Key::AchieUltimateLeague};

// By a card's stars.
constexpr std::array kSaleCoins{200, 400, 600, 1000, 2000};
constexpr std::array kUnequipGems{1, 5, 10, 20, 50};

void SetAchievements(ArchievemnentType type, int value) {
    for (int row = 0; row < Archievement::Count(); ++row) {
        // The value is a total, so it is set, not added, and repeated checks do not pile up.
        if (Archievement::GetConfig(row).Type == type) kAchievements.Update(row, value, true);
    }
}

}  // namespace

const MissionProgress& GetMissionProgress(int index) {
    return kMissions.records.at(index);
}

bool IsMissionReached(int index) {
    return kMissions.IsReached(index);
}

bool IsMissionCompleted(int index) {
    return GetMissionProgress(index).IsClaimed;
}

// Marks only; the target is not checked and no reward is paid here.
void SetMissionCompleted(int index, bool isClaimed) {
    kMissions.SetClaimed(index, isClaimed);
}

void UpdateProgressMission(int index, int valAdd) {
    kMissions.Update(index, valAdd, false);
}

std::string GetTextMission(int index) {
    const MissionConfig& quest = Mission::GetConfig(index);
    return Tr(kMissionTexts.at(ToIndex(quest.Type)), "X", quest.valCondition);
}

void ReportMission(MissionType type) {
    for (int row = 0; row < Mission::Count(); ++row) {
        if (Mission::GetMissionType(row) == type) UpdateProgressMission(row, 1);
    }
}

void ResetMissions() {
    // An empty list makes Assign build fresh numbered records and save them.
    kMissions.Assign({});
}

const ArchieProgress& GetAchievementProgress(int index) {
    return kAchievements.records.at(index);
}

bool IsAchievementReached(int index) {
    return kAchievements.IsReached(index);
}

bool IsAchievementCompleted(int index) {
    return GetAchievementProgress(index).IsClaimed;
}

void SetAchievementCompleted(int index, bool isClaimed) {
    kAchievements.SetClaimed(index, isClaimed);
}

void UpdateProgressAchievement(int index, int valAdd, bool isSetData) {
    kAchievements.Update(index, valAdd, isSetData);
}

std::string GetTextAchievement(int index) {
    using enum ArchievemnentType;
    // The names bind by position, so they rely on the field order of ArchievementConfig.
    const auto& [type, target, reward] = Archievement::GetConfig(index);
    // Takes the six promotion types to be consecutive and in the order of kPromotionTexts.
    if (type >= PromotePvpLeague1 && type <= PromotePvpLeague6) {
        return Tr(kPromotionTexts.at(ToIndex(type) - ToIndex(PromotePvpLeague1)));
    }
    if (type >= CollectSoul2 && type <= CollectSoul10) {
        // CollectSoul2 gives 2, and CollectSoul10 gives 10 as long as the types between are
        // consecutive.
        const int soul = 2 + ToIndex(type) - ToIndex(CollectSoul2);
        return ReplaceAll(Tr(Key::AchieCollectSoul, "X", target), "Y", std::to_string(soul));
    }
    switch (type) {
    case PassLevel: return Tr(Key::AchiePassLevelStory, "X", target);
    case UnlockNumberHeroes: return Tr(Key::AchieUnlockHero, "X", target);
    case FirstPvpMatch: return ReplaceAll(Tr(Key::AchieFirstPvpMatch, "X", target), "Y", "10");
    case PassStagePowerMode: return Tr(Key::AchiePassStagePowerMode, "X", target);
    default: return {};
    }
}

void OnCheckAchievement() {
    using enum ArchievemnentType;
    SetAchievements(UnlockNumberHeroes, VariableSystem::GetCountHeroesUnlocked());
    SetAchievements(PassLevel, VariableSystem::LevelMax - 1);
    // A saved floor of 0 would otherwise give -1.
    SetAchievements(PassStagePowerMode, std::max(0, VariableSystem::IndexFloorSaved - 1));
    if (SavedCount(KeyData::keyCountMatchLeague + ToIndex(LuagueType::Beginner)) > 0) {
        // This one adds, so it counts up on each check until Update finds the row reached or
        // claimed.
        UpdateProgressAchievement(Archievement::kFirstLeagueFight, 1, false);
    }
}

void LoadProgress() {
    kMissions.Load();
    kAchievements.Load();
}

int GetCoinsBoughtItem(StarType star) {
    return kSaleCoins.at(ToIndex(star));
}

int GetGemsNeedUnEquip(StarType star) {
    return kUnequipGems.at(ToIndex(star));
}

void AddOrSpendKeys(KeyType kind, int count) {
    VariableSystem::ChestKeys(kind) += count;
}

PassiveStars GetPassiveSkill(const CharacterData& hero) {
    PassiveStars passives;
    for (const CardPtr& card : Cards::WornBy(hero)) {
        if (!card->HasPassive()) continue;
        StarType& most = passives[card->PassiveSkillType];
        // Cards with the same passive do not add up; the one with the most stars counts, so 2 and
        // 4 stars give 4.
        most = std::max(most, card->StarType);
    }
    return passives;
}

}  // namespace Player
