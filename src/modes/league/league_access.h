#pragma once

#include <string>
#include <string_view>

#include "data/modes/leagues.h"

/// Which leagues are open to the player. The hero count and the strongest hero are read as they
/// were last worked out by `VariableSystem`.
namespace LeagueAccess {

/// Whether the name of an owned hero's rank contains either text: "S" is also met by SS and SL.
bool CheckHaveHeroesRank(std::string_view strRank, std::string_view strRank2 = {});

bool Holds(const ConditionLeague& condition, LuagueType league);
bool IsOpen(const League& league);

/// What the condition asks for, in the player's language.
std::string Describe(const ConditionLeague& condition, LuagueType league);

}  // namespace LeagueAccess
