/*
 * Turns a difficulty and two ranks into a reward and a strength factor. Each is a base value
 * picked by difficulty, times a multiplier that ByGap picks by the distance between the ranks. The
 * numbers come from the one table that Get returns.
 */
#include "modes/versus/versus_rules.h"

#include <algorithm>
#include <span>

#include "data/tables/resource_asset.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

BOOST_DESCRIBE_STRUCT(VersusRules, (),
                      (arrBaseReward, arrBaseFactor, arrPropRewardRank, arrPropFactorRank))

namespace {
const ResourceAsset<VersusRules> kRules{"versus"};

constexpr std::pair<RankID, RankID> kLetters[] = {
    {RankID::E1, RankID::E}, {RankID::C1, RankID::C}, {RankID::B1, RankID::B},
    {RankID::B2, RankID::B}, {RankID::A1, RankID::A}, {RankID::A2, RankID::A},
    {RankID::S1, RankID::S}, {RankID::S2, RankID::S}, {RankID::SS1, RankID::SS},
};

float ByGap(std::span<const float> multipliers, RankID hero, RankID enemy) {
    const int gap = VersusRules::ConvertIndexRank(enemy) - VersusRules::ConvertIndexRank(hero);
    const int middle = static_cast<int>(multipliers.size()) / 2;
    // With 11 multipliers the middle is 5: an opponent two ranks above reads entry 7, and one
    // eight below is held at -5 and reads entry 0. A gap of 0 gives 1 whatever the middle entry
    // holds. The count must be odd, or the widest gap upwards would read past the end.
    return gap == 0 ? 1 : multipliers[middle + std::clamp(gap, -middle, middle)];
}
}  // namespace

const VersusRules& VersusRules::Get() {
    return kRules.Value();
}

int VersusRules::ConvertIndexRank(RankID rank) {
    for (const auto& [plus, letter] : kLetters) {
        if (rank == plus) return ToIndex(letter);
    }
    return ToIndex(rank);
}

int VersusRules::ConvertRank(RankID rank) {
    static constexpr std::string_view kGrades[] = {"E",  "D", "C", "B",  "A",   "S",
                                                   "SS", "U", "L", "SL", "SSL", "BE"};
    const std::string_view name = EnumName(rank);
    // A1 and A2 both become A, which is grade 4. A name that is not in the list gives 0, the same
    // as E.
    const std::string letters =
        ReplaceAll(name, name.find('1') != std::string_view::npos ? "1" : "2", "");
    const auto grade = std::ranges::find(kGrades, letters);
    return grade == std::end(kGrades) ? 0 : static_cast<int>(grade - std::begin(kGrades));
}

int VersusRules::GetRewardRankEnemy(DifficultMode difficulty, RankID hero, RankID enemy) const {
    const auto base = static_cast<float>(arrBaseReward.at(ToIndex(difficulty)));
    return ToInt(base * ByGap(arrPropRewardRank, hero, enemy));
}

float VersusRules::GetFactorRankEnemy(DifficultMode difficulty, RankID hero, RankID enemy) const {
    return arrBaseFactor.at(ToIndex(difficulty)) * ByGap(arrPropFactorRank, hero, enemy);
}
