/*
 * Turns the player's battle power into a computer opponent. `Draw` multiplies that power by a
 * random share, picks a row of the rank table whose band fits the result, takes a random hero of
 * that rank and solves for the level that gives the power. The row number serves twice, as the
 * rank and as the power factor's index, so the table must keep its order. `SendIntoFight` comes
 * after `Draw`, because it reads the hero that `Draw` stored in the match.
 */
#include "modes/league/league_bot.h"

#include <algorithm>

#include "core/util/random_tools.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/heroes/data_ingame.h"
#include "data/heroes/ranks.h"
#include "data/tables/resource_asset.h"
#include "data/variable_system.h"
#include "engine/base/math.h"

BOOST_DESCRIBE_STRUCT(BotRank, (), (rankId, bpMin, bpMax, rankRatio))

namespace {

const Table<BotRank> kBotRanks{"league_bot_ranks"};

/// The ranks above SL+ share its factor here.
constexpr int kLastRatio = 17;
constexpr int kNormalFromWinRate = 45, kStrongFromWinRate = 50;

// Solves power = ratio * (power at level zero + level * growth) for the level. With ratio 2, 100
// at level zero and a growth of 10, a power of 400 gives (200 - 100) / 10 = 10. A growth below 1
// returns 0 and keeps the division away from zero.
int LevelForPower(const CharacterData& hero, int power, float ratio) {
    const double growth = Ranks::BattlePower(hero.factorIncHealth, hero.factorIncDame, 0);
    if (growth < 1) return 0;
    const double atLevelZero = Ranks::BattlePower(hero.maxHp, hero.damage, 0);
    return ToInt((static_cast<float>(power) / ratio - atLevelZero) / growth);
}

int PowerWithRatio(const CharacterData& hero, int ratioIndex) {
    using namespace DataExtenstions;
    return ToInt(Ranks::BattlePower(GetHP(hero), GetDamage(hero), ratioIndex));
}

}  // namespace

const std::vector<BotRank>& BotRank::All() {
    return kBotRanks.Value();
}

namespace LeagueBot {

int PowerOf(const CharacterData& hero) {
    // Rank values past the last shared factor use it too: a value of 19 reads factor 17.
    const int base = PowerWithRatio(hero, std::min(Ranks::SetValueRank(hero.rank), kLastRatio));
    if (hero.indexBreakthrough <= 0) return base;
    // Breakthroughs count from 1 and their rows from 0, so the first one reads row 0.
    const float factor = DataIngame::dataBreakThrough().at(hero.indexBreakthrough - 1).factorBP;
    return ToInt(factor * static_cast<float>(base));
}

int PowerAtLastLevel(const CharacterData& hero, int ratioIndex) {
    // A copy is raised to the last level; the caller's hero stays as it was.
    CharacterData grown = hero;
    grown.level = hero.levelMax;
    return PowerWithRatio(grown, ratioIndex);
}

// 44 is weak, 45 to 49 normal, 50 and up strong.
TypeOppnent TypeForWinRate(int winRate) {
    if (winRate < kNormalFromWinRate) return TypeOppnent::Weak;
    return winRate < kStrongFromWinRate ? TypeOppnent::Normal : TypeOppnent::Strong;
}

float getValueRdBPOppnent(const League& league, TypeOppnent type) {
    const auto band = std::ranges::find(league.lstBgOppnentData, type, &BpOppnent::type);
    if (band == league.lstBgOppnentData.end()) return 0;
    return Random::Range(band->minValue, band->maxValue);
}

int getRankClampRank(const League& league) {
    // Row 0 is returned without asking the league, so the search ends even if no rank is admitted.
    int position = static_cast<int>(kBotRanks->size()) - 1;
    while (position > 0 && !league.Admits(kBotRanks->at(position).rankId)) --position;
    return position;
}

int getBpMax(int bp) {
    const auto& ranks = BotRank::All();
    // The power is first cut to the last `bpMax`, so a row is found however strong the player is.
    // With limits 100, 200 and 300, a power of 150 gives row 1 and 900 gives row 2. The search
    // needs `bpMax` to ascend.
    const auto found =
        std::ranges::lower_bound(ranks, std::min(bp, ranks.back().bpMax), {}, &BotRank::bpMax);
    return static_cast<int>(found - ranks.begin());
}

int getBpMin(int bp) {
    const auto& ranks = BotRank::All();
    // Steps back one from the first row that starts at or above `bp`. With starts 0, 80 and 180, a
    // power of 150 gives row 1; a power of 0 would give -1 and is raised to 0.
    const auto beyond = std::ranges::lower_bound(ranks, bp, {}, &BotRank::bpMin);
    return std::max(static_cast<int>(beyond - ranks.begin()) - 1, 0);
}

CharacterID getCharIdEnemyBot(RankID rank) {
    const std::vector<CharacterID> forms = Ranks::HeroesInRank(rank);
    return forms.empty() ? CharacterID{} : ShuffleListExtensions::RandomItem(forms);
}

void Draw(const League& league, LeagueMatch& match) {
    const int power =
        ToInt(getValueRdBPOppnent(league, match.typeOppnent) * static_cast<float>(match.BPPlayer));
    // The league's limit is applied after the draw, so rolls above it all land on its highest
    // rank.
    const int position =
        std::min(Random::Range(getBpMax(power), getBpMin(power)), getRankClampRank(league));
    const BotRank& rank = kBotRanks->at(position);
    const HeroPtr hero = DataExtenstions::GetCharData(getCharIdEnemyBot(rank.rankId));

    match.IdBot = hero->id;
    match.LevelBot = static_cast<float>(LevelForPower(*hero, power, rank.rankRatio));
    // The shown power stops at what the hero can reach, while the level above comes from the uncut
    // power.
    match.BpBot = std::min(power, PowerAtLastLevel(*hero, std::min(position, kLastRatio)));
}

void SendIntoFight(const LeagueMatch& match) {
    const CharacterID form = DataCache::arrCharData.at(match.IdBot)->charId;
    VariableSystem::charEnemySelected = form;
    DataCache::enemyDataSelected = VariableSystem::enemySelected =
        DataExtenstions::GetEnemyData(form);
}

}  // namespace LeagueBot
