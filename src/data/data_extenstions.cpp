/*
 * Computes hero stats, set bonuses, passives, display texts and match statistics from the records
 * passed in and from shared state. Stats grow a base value by the hero's level; set bonuses depend
 * on how many worn cards agree in both set and star. The look-ups by form search the lists of
 * `DataCache`, so those must be filled before a real record can be found. `OnCheckQuality` also
 * changes shared state, since it stores its choice for later calls.
 */
#include "data/data_extenstions.h"

#include <algorithm>
#include <array>

#include "core/text/tr.h"
#include "data/cards/card_tables.h"
#include "data/cards/cards.h"
#include "data/data_cache.h"
#include "data/heroes/ranks.h"
#include "data/save/key_data.h"
#include "data/save/saved.h"
#include "data/variable_system.h"
#include "engine/base/math.h"
#include "online/qx_interface.h"
#include "platform/device.h"
#include "platform/quality.h"

namespace DataExtenstions {
namespace {

// Eight levels add one whole unit of speed.
constexpr float kSpeedPerLevel = 0.125f;
constexpr int kCardsInSet = 3;

struct SpecialTexts {
    Key name;
    Key description;
};

/// In `SkillSpecialID` order.
constexpr SpecialTexts kSpecialTexts[] = {
    {Key::Kaioken, Key::KaiokenDes},
    {Key::Ozaru, Key::OzaruDes},
    {Key::Villainous, Key::VillaniousDes},
    {Key::Berserk, Key::BersekDes},
    {Key::GodlyAura, Key::GodlyAuraDes},
    {Key::Kurama, Key::KuramaDes},
    {Key::Sasunoo, Key::SasunooDes},
    {Key::DragonForm, Key::DragonFormDes},
    {Key::OtherDimension, Key::OtheDimensionDes},
    {Key::GedoMazo, Key::GedoMazoDes},
    {Key::Haki, Key::HakiDes},
    {Key::DeathAura, Key::DeathAuraDes},
    {Key::SeriousMode, Key::SeriousModeDes},
    {Key::SuperEnergy, Key::SuperEnergyDes},
    {Key::SpeedPower, Key::SpeedPowerDes},
    {Key::SuperStrength, Key::SuperStrengthDes},
    {Key::UniversalForce, Key::UniversalForceDes},
    {Key::FriendPower, Key::FriendPowerDes},
};
/// For a number beyond the list: both texts are the first one's name.
constexpr SpecialTexts kUnknownSpecial{Key::Kaioken, Key::Kaioken};

// A negative number turns into a huge unsigned one, so the single comparison covers both ends of
// the list.
const SpecialTexts& TextsOf(SkillSpecialID id) {
    const auto at = static_cast<std::size_t>(ToIndex(id));
    return at < std::size(kSpecialTexts) ? kSpecialTexts[at] : kUnknownSpecial;
}

/// The story levels that win the starting heroes depend on which of them the player began with.
struct Starters {
    // Compared with `VariableSystem::IdHeroSelectFirstGame`; the levels beside it follow the order
    // of `kStarterForms`.
    int firstHeroRow;
    std::array<int, 4> levels;
};
constexpr std::array kStarterForms{CharacterID::NarutoNormal, CharacterID::LuffyNormal,
                                   CharacterID::IchigoShinigami, CharacterID::GokuNormal};
// For a player who began with row 38, Luffy is the second column and is won at level 2. The 0 in
// each row marks the form that no level wins.
constexpr Starters kStarters[] = {
    {0, {3, 2, 4, 0}}, {38, {0, 2, 3, 4}}, {44, {2, 0, 3, 4}}, {50, {3, 2, 0, 4}}};

// These numbers are not in order of quality and differ in role from the `QualitySettings` levels,
// so compare them only for equality.
constexpr int kQualityUnchosen = -1;
constexpr int kQualityMedium = 0;
constexpr int kQualityLow = 1;
constexpr int kQualityHigh = 2;
constexpr int kLeastMemoryForMedium = 2048;
constexpr int kMostMemoryForMedium = 4096;

// A base of 100 with 5 per level gives 150 at level 10.
float AtLevel(float base, int perLevel, const CharacterData& hero) {
    return base + static_cast<float>(hero.level * perLevel);
}

/// Unlike `std::clamp`, this lets the lower bound win when the two are crossed.
float Within(float value, float least, float most) {
    // With a least of 50 and a most of 40, a value of 60 is first cut to 40 and then raised to 50.
    // `std::clamp` has undefined behaviour for such bounds.
    return std::max(least, std::min(value, most));
}

// The first test relies on the enum's order: it covers DRAGON up to ONEPUNCH. A set without a
// case, such as NONE, adds nothing.
SetBonus BaseBonus(SetType set) {
    using enum SetType;
    if (set <= ONEPUNCH) return {.ATK = 0.07f, .HP = 0.09f};
    if (set == EARTH) return {.ATK = 0.08f, .HP = 0.1f};
    if (set == GOD || set == RIVAL || set == FUSION) return {.ATK = 0.09f, .HP = 0.1f};
    if (set == MANGA || set == COMIC) return {.ATK = 0.1f, .HP = 0.15f};
    return {};
}

// Gives the first record of that form. The blank one is never null but belongs to no list, so
// changes to it reach neither the lists nor a save.
template <class Record>
std::shared_ptr<Record> FindForm(const std::vector<std::shared_ptr<Record>>& records,
                                 CharacterID form) {
    const auto found = std::ranges::find(records, form, &Record::charId);
    return found != records.end() ? *found : std::make_shared<Record>();
}

}  // namespace

// Health and damage have no upper limit here, unlike power and speed.
double GetHP(const CharacterData& hero) {
    return AtLevel(hero.maxHp, hero.factorIncHealth, hero);
}

double GetDamage(const CharacterData& hero) {
    return AtLevel(hero.damage, hero.factorIncDame, hero);
}

// With a `ki` of 100, 10 more per level and a `maxKi` of 250, level 20 would reach 300 and is held
// at 250.
float GetPower(const CharacterData& hero) {
    return Within(AtLevel(hero.ki, hero.factorIncKI, hero), hero.ki, hero.maxKi);
}

// The factor scales the result after the limit is applied. A base of 5 at level 16 gives 7; a
// `maxSpeed` of 6.5 cuts it to 6.5, and a factor of 10 shows 65.
float GetSpeed(const CharacterData& hero, int factorShow) {
    const float speed = hero.moveSpeed + kSpeedPerLevel * static_cast<float>(hero.level);
    return Within(speed, hero.moveSpeed, hero.maxSpeed) * static_cast<float>(factorShow);
}

// One to three stars share the base bonus. An EARTH set of five stars doubles it, to 0.16 for
// damage and 0.2 for health.
SetBonus GetAttBySet(SetType set, StarType star) {
    const float factor = star == StarType::FiveStars   ? 2.f
                         : star == StarType::FourStars ? 1.5f
                                                       : 1.f;
    const SetBonus base = BaseBonus(set);
    return {.ATK = factor * base.ATK, .HP = factor * base.HP};
}

std::optional<ActiveSet> OnCheckActiveAttBySet(const CharacterData& hero) {
    std::optional<ActiveSet> active;
    // Starting one below the needed size lets a single comparison enforce both the minimum of
    // three and the search for the largest group.
    int largest = kCardsInSet - 1;
    for (const CardPtr& card : Cards::WornBy(hero)) {
        const int count = CountCardsBySet(card->SetType, card->StarType, hero);
        // An equal count is skipped too, which keeps the earliest group and passes over further
        // cards of the one already chosen.
        if (count <= largest) continue;
        largest = count;
        active = ActiveSet{card->SetType, card->StarType};
    }
    return active;
}

// Stars split a set: two DRAGON cards of one star and one of two stars count as 2 and 1, so they
// activate nothing.
int CountCardsBySet(SetType set, StarType star, const CharacterData& hero) {
    return static_cast<int>(std::ranges::count_if(Cards::WornBy(hero), [&](const CardPtr& card) {
        return card->SetType == set && card->StarType == star;
    }));
}

// One shared tag is enough. A card without tags fits no hero.
bool CheckTagsUseCard(const ItemProgress& card, const CharacterData& hero) {
    return std::ranges::find_first_of(card.tagCanUse, hero.lstTagLists) != card.tagCanUse.end();
}

float OnCheckPassive(const PassiveStars& passives, PassiveSkillType passive) {
    const auto held = passives.find(passive);
    // The missing entry must be tested first, since `held` can't be read at the end of the map.
    if (held == passives.end() || held->second < StarType::ThreeStars) return kNoPassive;
    return PassiveSkill::GetConfig(passive).Percent(held->second);
}

// A passive added to the enum shows as "Angry" until it gets a case here.
std::string ConvertNamePassiveSkill(PassiveSkillType passive) {
    switch (passive) {
    case PassiveSkillType::PerfectForm: return "Perfect Form";
    case PassiveSkillType::ComboOfGod: return "Combo Of God";
    case PassiveSkillType::HurryUp: return "Hurry Up";
    case PassiveSkillType::Hakai: return "Hakai";
    default: return "Angry";
    }
}

// Only names of joined words need a case. The rest show the member's own name, or the number when
// that name is empty.
std::string ConvertNameSet(SetType set) {
    switch (set) {
    case SetType::THEDEATH: return "THE DEATH";
    case SetType::ULTIMATENINJA: return "ULTIMATE NINJA";
    case SetType::ONEPUNCH: return "ONE PUNCH";
    default: {
        const std::string_view name = EnumName(set);
        return name.empty() ? std::to_string(ToIndex(set)) : std::string(name);
    }
    }
}

// Hands out the list's own record, not a copy as `DataCache::GetDataChar` does, so changes to it
// are seen by other holders.
HeroPtr GetCharData(CharacterID form) {
    return FindForm(DataCache::arrCharData, form);
}

EnemyPtr GetEnemyData(CharacterID form) {
    return FindForm(DataCache::lstEnemyData, form);
}

EnemyPtr GetEnemyByLevel() {
    const LevelPtr& level = VariableSystem::levelStoryCurrent;
    // Without a current level the opponent is a blank record, so callers need no null test.
    return level ? GetEnemyData(level->charId) : std::make_shared<EnemyData>();
}

int GetPercentHpCurrent(float hp, float hpMax) {
    return ToInt(Ratio(hp, hpMax) * 100);
}

std::string GetSpecialNameSkill(SkillSpecialID id) {
    return fmt::format("<color='red'><size=26>{}</size></color> ", Tr(TextsOf(id).name));
}

std::string GetSpecialDesSkill(SkillSpecialID id) {
    return Tr(TextsOf(id).description);
}

// The configuration holds heroes as plain numbers, so the form is compared by its index. The flag
// decides which of the two templates counts, and `QX_Interface::current` must be set by then.
bool OnCheckHeroGiftEvent(CharacterID form) {
    const QX_Interface& config = *QX_Interface::current;
    const std::array heroes =
        VariableSystem::IsChangeTemplate3Day.Get()
            ? std::array{config.template2_RankA, config.template2_RankS, config.template2_RankSL}
            : std::array{config.template1_RankA, config.template1_RankS, config.template1_RankSL};
    return std::ranges::find(heroes, ToIndex(form)) != heroes.end();
}

int GetLevelUnlockHeroes(CharacterID form) {
    const int firstHero = VariableSystem::IdHeroSelectFirstGame;
    const auto row = std::ranges::find(kStarters, firstHero, &Starters::firstHeroRow);
    const auto column = std::ranges::find(kStarterForms, form);
    // Both searches must succeed before the row is read; an unknown first hero gives 0 for every
    // form.
    if (row == std::end(kStarters) || column == kStarterForms.end()) return 0;
    return row->levels[column - kStarterForms.begin()];
}

// Both ends belong to the range.
bool IsWithin(int value, int minimum, int maximum) {
    return minimum <= value && value <= maximum;
}

// The number is not checked, so one outside the enum gives a value that equals no named form.
CharacterID ConvertCharacterID(int id) {
    return static_cast<CharacterID>(id);
}

int GetRatioBP(RankID rank) {
    return rank == RankID::BE1 ? Ranks::Order(RankID::BE) : Ranks::Order(rank);
}

namespace {
struct LeagueTotals {
    int won = 0;
    int played = 0;
};

LeagueTotals CountLeagueMatches() {
    LeagueTotals totals;
    // Runs over the league numbers 0 to 6, each of which has its own two counters.
    for (int league = 0; league < kLeagueCount; ++league) {
        totals.won += SavedCount(KeyData::keyCountMatchWinLeague + league);
        totals.played += SavedCount(KeyData::keyCountMatchLeague + league);
    }
    return totals;
}
}  // namespace

std::string GetMatchWinPvp() {
    const LeagueTotals totals = CountLeagueMatches();
    return fmt::format("{}/{}", totals.won, totals.played);
}

float GetWinRate() {
    const LeagueTotals totals = CountLeagueMatches();
    // Keeps the division below from meeting a zero count.
    if (totals.played <= 0) return 0;
    // The factor 100.0 makes this a floating-point division; whole numbers would turn 2 wins in 3
    // matches into 0. The limit to 100 covers counters that show more wins than matches.
    const double percent = 100.0 * totals.won / totals.played;
    return static_cast<float>(std::clamp(ToInt(percent), 0, 100));
}

void OnCheckQuality() {
    using VariableSystem::Quality;
    if (Quality == kQualityUnchosen) {
        const int memory = Device::Facts().memoryMegabytes;
        // Both limits belong to medium: 2048 and 4096 megabytes each give it, 2047 gives low and
        // 4097 high.
        Quality = memory < kLeastMemoryForMedium  ? kQualityLow
                  : memory > kMostMemoryForMedium ? kQualityHigh
                                                  : kQualityMedium;
    }
    // Applied on every call, also when the choice was made earlier. A stored number other than low
    // or high runs as medium.
    QualitySettings::SetLevel(Quality == kQualityLow    ? QualitySettings::kLow
                              : Quality == kQualityHigh ? QualitySettings::kHigh
                                                        : QualitySettings::kMedium);
}

}  // namespace DataExtenstions
