/*
 * Orders the ranks and computes battle power from health, damage and a rank factor. Order is the
 * basis for both table lookup and SetValueRank, which picks the factor for the saved power. That
 * power is built in two stages: BaseBattlePower first, then the breakthrough factor on top.
 */
#include "data/heroes/ranks.h"

#include <algorithm>

#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/heroes/data_ingame.h"
#include "data/tables/resource_asset.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

BOOST_DESCRIBE_STRUCT(InforRankData, (), (rankId, idPercentDame, idPercentRatio))

namespace Ranks {
namespace {

const Table<InforRankData> kRanks{"Game/DataRank"};

using enum RankID;
// The position here is the row read from the rank table by Of, so the array and the table must be
// changed together.
constexpr std::array kOrder{E,  E1, D,   D1, C, C1, B,   B1,  A,    A1, S,
                            S1, SS, SS1, U,  L, SL, SL1, SSL, SSL1, BE, BE1};

constexpr double kPowerPerHealth = 3;
constexpr double kPowerPerDamage = 50;

}  // namespace

const std::vector<InforRankData>& All() {
    return kRanks.Value();
}

const InforRankData& Of(RankID rank) {
    return kRanks->at(Order(rank));
}

int Order(RankID rank) {
    const auto found = std::ranges::find(kOrder, rank);
    return found == kOrder.end() ? 0 : static_cast<int>(found - kOrder.begin());
}

int SetValueRank(RankID rank) {
    // The cap makes SSL, SSL1 and BE share index 18, a factor of 1.5.
    return rank == BE1 ? 0 : std::min(Order(rank), Order(SSL));
}

std::string Label(RankID rank) {
    return ReplaceAll(ReplaceAll(EnumName(rank), "1", "+"), "2", "++");
}

double BattlePower(double health, double damage, int ratioIndex) {
    const int index = std::clamp(ratioIndex, 0, static_cast<int>(lstRatioBP.size()) - 1);
    // With health 1000, damage 100 and index 4, this is (3000 + 5000) * 1.1 = 8800.
    return (health * kPowerPerHealth + damage * kPowerPerDamage) * lstRatioBP[index];
}

int BaseBattlePower(const CharacterData& hero) {
    using namespace DataExtenstions;
    return ToInt(BattlePower(GetHP(hero), GetDamage(hero), SetValueRank(hero.rank)));
}

int BattlePower(const CharacterData& hero) {
    const int base = BaseBattlePower(hero);
    // Breakthrough 1 is row 0, so a hero without one must return here before the index would
    // become -1.
    if (hero.indexBreakthrough <= 0) return base;
    const float factor = DataIngame::dataBreakThrough().at(hero.indexBreakthrough - 1).factorBP;
    // The factor applies to the base after its conversion to an integer, not to the exact product.
    return ToInt(factor * static_cast<float>(base));
}

std::vector<CharacterID> HeroesInRank(RankID rank) {
    std::vector<CharacterID> forms;
    for (const CharacterData& hero : DataCache::HeroTable()) {
        if (hero.rank == rank) forms.push_back(hero.charId);
    }
    return forms;
}

}  // namespace Ranks
