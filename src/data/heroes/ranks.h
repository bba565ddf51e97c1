#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/fighter_ids.h"

struct CharacterData;

struct InforRankData {
    RankID rankId = RankID::E;
    int idPercentDame = 0;   ///< the damage step that the skill panel shows
    int idPercentRatio = 0;  ///< the index of its factor in `Ranks::lstRatioBP`
};

/// Ranks and battle power. There are two orders of the ranks, which differ at the top: the one that
/// lists are sorted by, and the one of the battle power that is saved and uploaded.
namespace Ranks {

inline constexpr std::array lstRatioBP{1.f,   1.025f, 1.05f, 1.075f, 1.1f, 1.125f, 1.15f, 1.175f,
                                       1.2f,  1.225f, 1.25f, 1.275f, 1.3f, 1.325f, 1.35f, 1.4f,
                                       1.45f, 1.475f, 1.5f,  1.525f, 1.6f, 1.625f, 1.625f};

/// The rank table, weakest first.
const std::vector<InforRankData>& All();
const InforRankData& Of(RankID rank);

/// The rank's row in the rank table: E 0, E1 1, D 2 ... BE1 21. A rank without a row gives 0.
int Order(RankID rank);

/// The index of the factor of the saved battle power: as `Order`, but at most 18, and 0 for BE1.
int SetValueRank(RankID rank);

/// The rank as the player reads it: A1 is "A+".
std::string Label(RankID rank);

/// Three points for health and fifty for damage, times a factor of `lstRatioBP`.
double BattlePower(double health, double damage, int ratioIndex);

/// The battle power that is saved, from level and rank alone.
int BaseBattlePower(const CharacterData& hero);

/// That power times the factor of the hero's breakthrough.
int BattlePower(const CharacterData& hero);

/// The forms of the heroes of one rank, in table order.
std::vector<CharacterID> HeroesInRank(RankID rank);

}  // namespace Ranks
