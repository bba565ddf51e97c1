/*
 * Decides whether a league is open and puts its conditions into words. Holds tests one condition
 * against the player's progress, IsOpen needs all of them, and Describe words the same cases, so a
 * new condition type needs a case in both switches.
 */
#include "modes/league/league_access.h"

#include <algorithm>

#include "core/text/tr.h"
#include "core/utils.h"
#include "data/data_cache.h"
#include "data/variable_system.h"

namespace LeagueAccess {

// Matches parts of rank names, so "S" also accepts "SSL". An empty second part is skipped, because
// find would match it in every name.
bool CheckHaveHeroesRank(std::string_view strRank, std::string_view strRank2) {
    return std::ranges::any_of(DataCache::arrCharData, [&](const HeroPtr& hero) {
        const std::string_view rank = EnumName(hero->rank);
        const auto has = [&](std::string_view part) { return rank.find(part) != rank.npos; };
        return hero->isUnlock && (has(strRank) || (!strRank2.empty() && has(strRank2)));
    });
}

bool Holds(const ConditionLeague& condition, LuagueType league) {
    const int number = Utils::GetInt(condition.value);
    const int below = ToIndex(league) - 1;
    switch (condition.conditionType) {
    case ConditionType::NeedHaveHero: return VariableSystem::CountHeroUnlocked >= number;
    case ConditionType::HaveHeroByRank: return CheckHaveHeroesRank(condition.value);
    // Strictly above: with a value of 10, LevelMax 10 fails and 11 passes.
    case ConditionType::PassLevel: return VariableSystem::LevelMax > number;
    case ConditionType::PassPointNextLeague:
        // The first league has none below it, so this fails there before a key is built.
        return below >= 0 && SavedCount(KeyData::keyCountMatchWinLeague + below) >= number;
    case ConditionType::StrongestHeroBP: return VariableSystem::StrongestHeroBP >= number;
    case ConditionType::HaveHeroByRankOrRank:
        return CheckHaveHeroesRank(condition.value, condition.value2);
    }
    return false;
}

bool IsOpen(const League& league) {
    // A league without conditions is open, as all_of is true for an empty list.
    return std::ranges::all_of(league.condition, [&](const ConditionLeague& condition) {
        return Holds(condition, league.luagueType);
    });
}

std::string Describe(const ConditionLeague& condition, LuagueType league) {
    const std::string& value = condition.value;
    switch (condition.conditionType) {
    case ConditionType::NeedHaveHero: return Tr("LeagueNeedHeroes", "X", value);
    case ConditionType::HaveHeroByRank: return Tr("LeagueNeedRank", "X", value);
    case ConditionType::PassLevel: return Tr(Key::UnlockAtLevel, "X", value);
    case ConditionType::PassPointNextLeague:
        // The first league can't carry this condition: its index would be -1 and at() would throw.
        return ReplaceAll(Tr("LeagueNeedWins", "X", value), "Y",
                          League::All().at(ToIndex(league) - 1).Name());
    case ConditionType::StrongestHeroBP: return Tr("LeagueNeedPower", "X", value);
    case ConditionType::HaveHeroByRankOrRank:
        return Tr("LeagueNeedRank", "X", value + " / " + condition.value2);
    }
    return {};
}

}  // namespace LeagueAccess
