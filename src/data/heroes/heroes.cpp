/*
 * Selects and orders heroes for a list, passing them around as row numbers into
 * DataCache::arrCharData. Filtered collects the matching rows and hands them to Sorted, which also
 * records the top hero in the shared itemHero. Separately, UnlockStoryHeroes changes the cached
 * heroes themselves and saves them.
 */
#include "data/heroes/heroes.h"

#include <algorithm>

#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/heroes/ranks.h"
#include "data/variable_system.h"
#include "engine/base/log.h"

namespace Heroes {
namespace {

double SortKey(Sort sort, const CharacterData& hero) {
    switch (sort) {
    case Sort::ByRank: return Ranks::Order(hero.rank);
    case Sort::ByBP: return ConvertBP(hero);
    case Sort::ByLevel: return hero.level;
    case Sort::Default: break;
    }
    // Sorted puts the greatest key first, so the negated id yields ascending table order.
    return -hero.id;
}

}  // namespace

bool Matches(Filter filter, const CharacterData& hero) {
    const TypeUniverse universe = hero.typeUniverse;
    switch (filter) {
    case Filter::Owned: return hero.isUnlock;
    case Filter::NotOwn: return !hero.isUnlock;
    case Filter::Comic: return universe == TypeUniverse::MarvelDC;
    case Filter::Manga: return universe != TypeUniverse::MarvelDC;
    case Filter::RaceDragonball: return universe == TypeUniverse::Dragonball;
    case Filter::RaceNaruto: return universe == TypeUniverse::NarutoComic;
    case Filter::RaceLuffy: return universe == TypeUniverse::OnePiece;
    case Filter::RaceIchigo: return universe == TypeUniverse::Bleach;
    case Filter::RaceSaitama: return universe == TypeUniverse::Saitama;
    case Filter::All: break;
    }
    return true;
}

std::vector<int> Filtered(Filter filter) {
    std::vector<int> rows;
    for (const HeroPtr& hero : DataCache::arrCharData) {
        // The id is later used as an index into arrCharData, so each hero must stand at the
        // position its id names.
        if (Matches(filter, *hero)) rows.push_back(hero->id);
    }
    // The path for All skips Sorted and so leaves itemHero alone; any other filter with at least
    // one match replaces it.
    return filter == Filter::All ? rows : Sorted(rows, Sort::ByRank);
}

std::vector<int> Sorted(std::span<const int> rows, Sort sort) {
    if (sort == Sort::ByRank) Log::Debug("=====> VAo DAY KO");
    std::vector<int> sorted(rows.begin(), rows.end());
    std::ranges::sort(sorted, std::greater{}, [sort](int row) {
        // The row is the second part of the key, which makes the order definite when keys tie: of
        // rows 3 and 7 with equal rank, 7 comes first.
        return std::pair(SortKey(sort, *DataCache::arrCharData.at(row)), row);
    });
    if (sort != Sort::Default && !sorted.empty()) itemHero = sorted.front();
    return sorted;
}

double ConvertBP(const CharacterData& hero) {
    using namespace DataExtenstions;
    // Takes the factor's index from the rank table, whereas Ranks::BaseBattlePower takes it from
    // SetValueRank, so the two powers can differ for the same hero.
    return Ranks::BattlePower(GetHP(hero), GetDamage(hero), Ranks::Of(hero.rank).idPercentRatio);
}

void UnlockStoryHeroes() {
    bool hasNew = false;
    for (const HeroPtr& hero : DataCache::arrCharData) {
        const int level = DataExtenstions::GetLevelUnlockHeroes(hero->charId);
        // Level 0 marks a hero that the story does not give. The level must be passed, not just
        // reached: with an unlock level of 10, LevelMax 10 is too low and 11 is enough.
        if (hero->isUnlock || level == 0 || VariableSystem::LevelMax <= level) continue;
        hero->isUnlock = true;
        hasNew = true;
    }
    if (hasNew) DataCache::SaveDataChar();
}

}  // namespace Heroes
