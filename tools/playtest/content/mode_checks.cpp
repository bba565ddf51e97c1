// The story, the tower, the raid, the daily challenge and the leagues.
#include <algorithm>
#include <map>

#include "core/text/key.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/heroes/ranks.h"
#include "data/modes/daily_challenge_data.h"
#include "data/modes/data_ape_planet_mode.h"
#include "data/modes/data_tower_mode.h"
#include "data/modes/leagues.h"
#include "data/variable_system.h"
#include "engine/base/parse.h"
#include "playtest/content/content_check.h"

namespace {

using VariableSystem::levelStoryLimit;

constexpr int kTowerFloors = 125;
constexpr int kSkillCount = 5;

/// Above this a float no longer counts single points of damage.
constexpr float kMostExactHealth = 1 << 24;

/// A story fight that would take more of a hero's full damage than this is beyond it.
constexpr double kMostBlowsToWin = 80;

// Keyed by level number, not by row. `CheckStory` holds each of these levels to its opponent and
// also asks that the opponent has a speech; a level that is absent here gets neither check.
const std::map<int, CharacterID> kTalkingOpponents{{2, CharacterID::LuffyNormal},
                                                   {3, CharacterID::NarutoNormal},
                                                   {4, CharacterID::IchigoShinigami},
                                                   {7, CharacterID::OnePunchMan}};

// The hero comes in by value, so raising its level changes a copy and the shared table keeps its
// own.
CharacterData FullyTrained(CharacterData hero) {
    hero.level = hero.levelMax;
    return hero;
}

// Tries each row at its top level and stops at the first that `suits` accepts. The predicate gets
// a trained copy, so whatever passes here may be out of reach for a hero at a lower level. An
// empty table gives false.
bool AnyHero(const auto& suits) {
    return std::ranges::any_of(DataCache::HeroTable(), [&](const CharacterData& hero) {
        return suits(FullyTrained(hero));
    });
}

// Tells whether this one hero, as given, could earn the star. The limit on blows comes before the
// mission's own rule, so a hero too weak for the fight meets none of its missions. With 8000
// health a damage of 100 just passes, since 100 * 80 is not below 8000, while 99 fails.
bool CanMeet(const MisionData& mission, const LevelData& level, const CharacterData& hero) {
    using enum TypeMissionStar;
    const double damage = DataExtenstions::GetDamage(hero);
    if (damage * kMostBlowsToWin < level.hpMax) return false;
    switch (mission.typeMission) {
    case WinLevel:
    case FirstAttackType: return true;
    case CharType: return hero.charId == mission.charId;
    case TagType: return std::ranges::count(hero.lstTagLists, mission.tag) > 0;
    // Reckons with one full damage for each second: damage 100 and 30 seconds are enough for up to
    // 3000 health.
    case TimeType: return damage * mission.timeToWin >= level.hpMax;
    case DpsType: return mission.dps > 0 && damage >= mission.dps;
    // These depend on the row alone, not on the hero: the skill must be one of 0 to 4.
    case SkillType1:
    case SkillType2: return mission.idSkill >= 0 && mission.idSkill < kSkillCount;
    // The share is a fraction strictly between 0 and 1, so a half is written 0.5 and a value of 50
    // is refused.
    case HPType1:
    case HPType2: return mission.percentHP > 0 && mission.percentHP < 1;
    case HitComboType: return mission.hitCombo > 0;
    case SpecialSkillType: return hero.isHaveSpecialSkill;
    // No hero meets these two, so a level that uses either fails the check. They are listed
    // instead of left to a default, which lets a compiler warn about an enumerator that has no
    // case.
    case Win70PercentHP:
    case Make10Hit: break;
    }
    return false;
}

void CheckStory() {
    EachRow(
        "levels", DataCache::LevelTable(), levelStoryLimit, [](const LevelData& level, int row) {
            // Rows count from 0 and levels from 1. Other checks compare level numbers with
            // `levelStoryLimit` directly, which relies on this numbering having no gaps.
            Require(level.idLevel == row + 1, "it must be level {}", row + 1);
            Require(level.hpMax > 0 && level.damesSkill > 0 && level.kiMax > 0 && level.coinAdd > 0,
                    "it needs health, damage, ki and a reward");
            Require(level.missions[0].typeMission == TypeMissionStar::WinLevel,
                    "its first star is the win");
            for (const MisionData& mission : level.missions) {
                // Each mission looks for its own hero, so the three stars of a level may need
                // different ones. What matters is that none is impossible for the whole roster.
                Require(AnyHero([&](const CharacterData& hero) {
                            return CanMeet(mission, level, hero);
                        }),
                        "no hero can meet its {} mission", EnumName(mission.typeMission));
            }
            if (const auto talker = kTalkingOpponents.find(level.idLevel);
                talker != kTalkingOpponents.end()) {
                Require(level.charId == talker->second, "its opponent must be {}",
                        EnumName(talker->second));
                Require(TalkData::Of(level.charId).has_value(), "its opponent has no speech");
            }
            Report::Add("levels");
        });

    // The level at which the next chapter has to begin. A chapter of levels 1 to 10 moves it to
    // 11, so a gap or an overlap shows up at the following row.
    int next = 1;
    EachRow("chapters", SagaChoose::All(), CountOf<SAGA>(),
            [&](const SagaChoose& chapter, int row) {
                const auto [first, last] = chapter.sagaInfors;
                RequireAt(chapter.type, row);
                Require(first == next && last >= first, "it must begin with level {}", next);
                next = last + 1;
            });
    // The loop compares only neighbours, so this is what catches a last chapter that stops short
    // of the story's end or runs past it.
    Require(next == levelStoryLimit + 1, "the chapters must end with the story");

    // This loop does not go through `EachRow`, so it sets the context for its messages itself.
    Report::context = "tables/tags.json";
    for (const TagList tag : EnumValues<TagList>()) {
        Require(!DataStarStoryMode::TagName(tag).empty(), "{} has no name", EnumName(tag));
    }
}

void CheckTower() {
    const DataTowerMode tower;
    // The body is empty because a floor is just an opponent: nothing is asked of it beyond what
    // `EachRow` does with the rows and the count.
    EachRow("tower_floors", tower.floorsData, kTowerFloors, [](CharacterID, int) {});

    int everDrawable = 0;
    EachRow("tower_items", tower.arrItemsData, CountOf<ItemPCMode>(),
            [&](const ItemPCModeData& item, int row) {
                RequireAt(item.item, row);
                RequirePicture(item.sprItem);
                Require(item.keyItem != Key{} && item.keyDesItem != Key{},
                        "it needs a name and a description");
                // Adds 1 or 0. The range leans on the order of `ItemPCMode`: the items that count
                // run from `MaxHpUpLv1` up to, but not including, `Bloodthirst`. An enumerator
                // added in between counts as an ordinary item, so its place in the enum matters.
                everDrawable += item.percent > 0 && item.item >= ItemPCMode::MaxHpUpLv1 &&
                                item.item < ItemPCMode::Bloodthirst;
            });
    Require(everDrawable >= 3, "an offer needs three items that are neither healing nor unique");
}

void CheckRaid() {
    EachRow("raid", DataApePlanetMode().dataApeMode, CountOf<DayOfWeekApe>(),
            [](const DataApeModeDay& day, int row) {
                RequireAt(day.day, row);
                // Compares by position in the enum: `StyleSpamSkill1` and whatever follows it
                // count as a raid boss's styles.
                Require(day.aiStyle >= AIStyle::StyleSpamSkill1, "it needs a raid boss's style");
                // The index runs along with the levels, so each day must list its modes in enum
                // order, starting with the first.
                for (int mode = 0; const LevelApe& level : day.arrLevelApe) {
                    RequireAt(level.modeApe, mode++);
                    // The bound is 16777216. From there on a float steps by 2, so taking a single
                    // point off the health could leave it unchanged.
                    Require(level.maxHp > 0 && level.maxHp < kMostExactHealth,
                            "its health is out of range");
                    Require(level.arrRewards.size() <= 3, "the screen shows three rewards");
                    Require(std::ranges::count(level.arrRewards, TypeReward::Key,
                                               &RewardData::typeReward) == 0,
                            "a raid pays no keys");
                }
            });
}

void CheckDailyChallenge() {
    const DailyChallengeData daily;
    int next = 1;
    // The number of tiers is free. What is fixed is that they follow one another without gaps,
    // which `next` tracks as it does for the chapters.
    EachRow("daily_tiers", daily.dataChallenge, kAnyCount, [&](const DataGiftChallenge& tier, int) {
        Require(tier.rangerLevelGift[0] == next, "it must begin with level {}", next);
        next = tier.rangerLevelGift[1] + 1;
        for (const auto& [coins, gems] : {tier.giftFree, tier.giftPayer}) {
            Require(coins.typeGift == TypeCardGiftBox::Coin &&
                        gems.typeGift == TypeCardGiftBox::PvpCoin,
                    "its gifts must be coins, then gems");
        }
        // Opponents are numbered from 1 here, so the last may equal the size of the list: with 10
        // of them, 1 to 10 is valid and 0 to 9 is not.
        const auto [first, last] = tier.rangerRdBot;
        Require(first >= 1 && first <= last && last <= std::ssize(daily.lstRdBot),
                "it draws opponents that do not exist");
    });
    // `next` is one past the last tier's end, so this passes when that end is at or beyond the
    // limit. Unlike the chapters, the tiers may run past the story.
    Require(next > levelStoryLimit, "the tiers must reach the story's end");
}

// Tells whether a player could ever fulfil the condition of the league in row `league`. The value
// is text whose meaning depends on the type: a number for most cases, a rank's name for the two
// that break out of the switch.
bool CanHold(const ConditionLeague& condition, int league) {
    // Text that is no number becomes 0, which the hero count and the level below both refuse.
    const int number = Parse<int>(condition.value).value_or(0);
    switch (condition.conditionType) {
    case ConditionType::NeedHaveHero:
        return number > 0 && number <= std::ssize(DataCache::HeroTable());
    case ConditionType::PassLevel: return number > 0 && number < levelStoryLimit;
    case ConditionType::PassPointNextLeague:
        // The points must repeat what the league before asks for. Testing `league > 0` first keeps
        // the index from going below 0, and it means the first league can't carry this condition.
        return league > 0 && number == League::All()[league - 1].pointNeedToNextLuague;
    case ConditionType::StrongestHeroBP:
        return AnyHero(
            [&](const CharacterData& hero) { return Ranks::BattlePower(hero) >= number; });
    case ConditionType::HaveHeroByRank:
    case ConditionType::HaveHeroByRankOrRank: break;
    }
    // Reached for the two rank conditions only, where the value must spell the rank exactly as
    // `EnumName` does and some hero must have it.
    return AnyHero(
        [&](const CharacterData& hero) { return EnumName(hero.rank) == condition.value; });
}

void CheckLeagues() {
    EachRow("leagues", League::All(), kLeagueCount, [](const League& league, int row) {
        RequireAt(league.luagueType, row);
        RequirePicture(fmt::format("icons/league_{}", row));
        Require(!league.condition.empty(), "a league without a condition never opens");
        for (const ConditionLeague& condition : league.condition) {
            Require(CanHold(condition, row), "its {} condition cannot be met as shown",
                    EnumName(condition.conditionType));
        }
        Require(league.Admits(DataCache::HeroTable()[0].rank),
                "a player might own no hero that it admits");
        for (const RankID rank : league.rankCanPlay) {
            Require(!Ranks::HeroesInRank(rank).empty(), "no opponent has rank {}", EnumName(rank));
        }
        for (const TypeOppnent type : EnumValues<TypeOppnent>()) {
            // Finds the first band of this type. The comparison with the end has to come before
            // `band->minValue`, since a missing type leaves nothing to read.
            const auto band = std::ranges::find(league.lstBgOppnentData, type, &BpOppnent::type);
            Require(band != league.lstBgOppnentData.end() && band->minValue > 0,
                    "it has no {} opponents", EnumName(type));
        }
    });
}

const Register<ContentCheck> checks{{"story", CheckStory},
                                    {"tower", CheckTower},
                                    {"raid", CheckRaid},
                                    {"daily", CheckDailyChallenge},
                                    {"leagues", CheckLeagues}};

}  // namespace
