#pragma once

#include <array>

#include "data/enums.h"

/// What a versus fight pays and how strong its opponent is, by difficulty and by how many ranks the
/// opponent stands above the player's hero. Wider gaps count as the widest in the list.
struct VersusRules {
    std::array<int, 5> arrBaseReward{};  ///< by `DifficultMode`
    std::array<float, 5> arrBaseFactor{};
    std::array<float, 11> arrPropRewardRank{};  ///< equal ranks in the middle
    std::array<float, 19> arrPropFactorRank{};

    static const VersusRules& Get();

    int GetRewardRankEnemy(DifficultMode difficulty, RankID hero, RankID enemy) const;
    float GetFactorRankEnemy(DifficultMode difficulty, RankID hero, RankID enemy) const;

    /// Most ranks with a plus count as their letter; the others keep their own number.
    static int ConvertIndexRank(RankID rank);
    /// The letter grade alone, from E (0) up to BE (11), its plus signs dropped.
    static int ConvertRank(RankID rank);
};
