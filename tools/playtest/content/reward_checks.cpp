// Quests, achievements, cards, chests and souls.
#include <algorithm>
#include <numeric>

#include "data/cards/card_tables.h"
#include "data/data_cache.h"
#include "data/rewards/quests.h"
#include "data/rewards/shop_tables.h"
#include "data/variable_system.h"
#include "playtest/content/content_check.h"

namespace {

/// The card tutorial opens the first chest once this level has been won.
constexpr int kCardTutorialLevel = 7;

/// The countdown to a free chest shows no days.
constexpr int kLongestWaitHours = 24;

/// The code reports progress to rows by number, so each kind has its fixed run of them.
template <class Type>
std::vector<Type> Runs(std::initializer_list<std::pair<Type, int>> runs) {
    // Writes the runs out one after another, so that the index is the row: {A, 1} and {B, 2} give
    // A, B, B. The order of the pairs is therefore the order that the table must have.
    std::vector<Type> types;
    for (const auto& [type, length] : runs) types.insert(types.end(), length, type);
    return types;
}

// Serves both quests and achievements. The rows are first copied from the getter into a vector
// that `EachRow` can walk, and the length of `types` is the count it expects. `Config` must have
// exactly three members, in the order type, target, reward, for the binding below to work.
template <class Config, class Type>
void CheckGoals(std::string_view table, int count, const Config& (*get)(int),
                const std::vector<Type>& types) {
    std::vector<Config> rows;
    for (int row = 0; row < count; ++row) rows.push_back(get(row));
    EachRow(table, rows, static_cast<int>(types.size()), [&](const Config& goal, int row) {
        const auto& [type, target, reward] = goal;
        Require(type == types.at(row), "this row is for {}", EnumName(types.at(row)));
        Require(target > 0 && reward.reward > 0, "it needs a target and a reward");
        Require(reward.typeReward != TypeReward::Souls, "souls are not paid here");
    });
}

void CheckQuests() {
    using enum MissionType;
    // The runs add up to 14 rows. Moving or inserting one shifts the number of every row after it.
    CheckGoals("Game/Missions", Mission::Count(), Mission::GetConfig,
               Runs<MissionType>({{WinStory, 1},
                                  {LuckyWheel, 2},
                                  {PlayModePC, 3},
                                  {PlayModeApe, 3},
                                  {PlayModePvp, 1},
                                  {WinMatchPvp, 1},
                                  {WinModeVersus, 1},
                                  {PlayRaidBoss, 1},
                                  {WinRaidBoss, 1}}));

    // The last step equals the 14 quests listed above, so the final gift needs all of them. Adding
    // or removing a quest calls for a look at this list too.
    const std::array steps{3, 6, 9, 12, 14};
    EachRow(
        "quest_track", Mission::Track(), steps.size(), [&](const MissionAllData& step, int row) {
            Require(step.valCondition == steps.at(row), "it must need {} quests", steps.at(row));
            Require(step.valGift > 0 && step.typeReward == TypeReward::Key, "it must pay keys");
        });
}

void CheckAchievements() {
    using enum ArchievemnentType;
    // These two runs fill rows 0 to 16. The kinds from `CollectSoul2` onwards follow in enum
    // order, one row each except for the 7 of `PassStagePowerMode`, so a new enumerator there also
    // asks for a new row at the matching place.
    auto types = Runs<ArchievemnentType>({{UnlockNumberHeroes, 8}, {PassLevel, 9}});
    for (const auto type : EnumValues<ArchievemnentType>()) {
        if (type >= CollectSoul2)
            types.insert(types.end(), type == PassStagePowerMode ? 7 : 1, type);
    }
    CheckGoals("Game/Archievements", Archievement::Count(), Archievement::GetConfig, types);

    // A second pass for the rules that only achievements have, as `CheckGoals` is shared with the
    // quests.
    for (int row = 0; row < Archievement::Count(); ++row) {
        const auto& [type, target, reward] = Archievement::GetConfig(row);
        // The range relies on enum order. What lies in it happens once, so a target of 2 could
        // never be reached.
        const bool isOneOff = type >= FirstPvpMatch && type <= PromotePvpLeague6;
        // A target may equal the number of heroes, but a level target has to stay below the
        // story's limit.
        const bool isOutOfReach =
            (type == UnlockNumberHeroes && target > std::ssize(DataCache::HeroTable())) ||
            (type == PassLevel && target >= VariableSystem::levelStoryLimit);
        Require(!isOutOfReach && (!isOneOff || target == 1), "row {} cannot have the target {}",
                row, target);
    }
}

void CheckCards() {
    EachRow("Game/DataItem", ListItem::All(), CountOf<CardType>(), [](const Item& card, int row) {
        RequireAt(card.CardType, row);
        RequirePicture(card.SprItem);
        Require(!card.Name.empty(), "it has no name");
        Require(card.tagCanUse.size() == 1 || card.tagCanUse.size() == 2,
                "it needs one or two tags");
        for (const auto& lines : card.lstAttStars) {
            // A line counts only if it has both a chance and a lowest value above 0. Three of them
            // are needed for each star, not for the card as a whole.
            const auto isDrawable = [](const ItemAttributes& line) {
                return line.percent > 0 && line.minValRandom > 0;
            };
            Require(std::ranges::count_if(lines, isDrawable) >= 3,
                    "each star needs three lines to draw");
        }
    });
    for (const SetType set : EnumValues<SetType>()) {
        // Compares two truths, which covers both directions at once: `NONE` must have no cards,
        // and any other set must have at least one.
        Require(ListItem::CardsOfSet(set).empty() == (set == SetType::NONE),
                "every card needs a set and every set a card: {}", EnumName(set));
    }
    const CardPtr lesson = ItemProgress::Random(DataChests::All().at(0), true);
    Require(DataExtenstions::CheckTagsUseCard(*lesson, DataCache::HeroTable().at(0)),
            "the first hero cannot wear the tutorial's card");

    Report::context = "tables/Game/PassiveSkills.json";
    for (const auto passive : EnumValues<PassiveSkillType>()) {
        RequireAt(PassiveSkill::GetConfig(passive).Type, ToIndex(passive));
    }
}

void CheckShop() {
    EachRow("chests", DataChests::All(), CountOf<ChestType>(),
            [](const DataChests& chest, int row) {
                RequireAt(chest.chestType, row);
                Require(chest.ID == row, "its ID must be its row");
                RequirePicture(chest.sprChest);
                RequirePicture(chest.sprKeyOpen);
                const auto& odds = chest.arrPercentRd;
                // The two lists are read side by side, one chance for each star. Chances of 70, 25
                // and 5 pass for three stars; 70 and 25 fail on the size or on the sum.
                Require(odds.size() == chest.cardStarsRd.size() &&
                            std::reduce(odds.begin(), odds.end()) == 100,
                        "it needs a chance for each star, 100 in all");
                Require(chest.timeCd > 0 && chest.timeCd <= kLongestWaitHours,
                        "its wait must be a day at most");
                // The first chest must open by level 7, where the tutorial needs it. The others
                // must open before the last level, as with the achievements' level targets.
                Require(chest.levelCanOpen <=
                            (row == 0 ? kCardTutorialLevel : VariableSystem::levelStoryLimit - 1),
                        "it opens too late");
            });
    EachRow("souls", SoulData::All(), kSoulKinds, [](const SoulData& soul, int row) {
        RequireAt(soul.soulId, row);
        RequirePicture(SoulIcon(soul.soulId));
        Require(soul.priceCoin > 0 && soul.pricePvp > 0 && soul.limitBuy > 0,
                "it must be for sale");
    });
}

const Register<ContentCheck> checks{{"quests", CheckQuests},
                                    {"achievements", CheckAchievements},
                                    {"cards", CheckCards},
                                    {"shop", CheckShop}};

}  // namespace
