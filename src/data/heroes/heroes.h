#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/enums.h"

struct CharacterData;

/// Which heroes the hero screen lists, and in what order; and which the story gives.
namespace Heroes {

enum class Filter {
    All,
    Owned,
    NotOwn,
    Comic,
    Manga,
    RaceDragonball,
    RaceNaruto,
    RaceLuffy,
    RaceIchigo,
    RaceSaitama
};
enum class Sort { Default, ByRank, ByBP, ByLevel };

bool Matches(Filter filter, const CharacterData& hero);

/// The rows of the heroes that match, top first: in table order for `All`, otherwise by rank.
std::vector<int> Filtered(Filter filter);

/// Those rows in another order, top first. Among equals the later row comes first.
std::vector<int> Sorted(std::span<const int> rows, Sort sort);

/// The hero that the last sort by rank, battle power or level put at the top, for as long as the
/// game runs; none before the first. Going back to all heroes selects it again.
inline std::optional<int> itemHero;

/// The battle power that the list is sorted by: no cards and no breakthrough.
double ConvertBP(const CharacterData& hero);

/// Gives the player each starting hero whose story level has been passed.
void UnlockStoryHeroes();

}  // namespace Heroes
