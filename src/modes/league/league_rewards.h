#pragma once

#include <optional>
#include <span>

#include "data/modes/leagues.h"

/// What league matches pay, within the day's limits, and what they count toward.
namespace LeagueRewards {

/// Gems a day, from matches and prize cards together.
inline constexpr int kGemBudget = 500;
/// Coins a day; the match that passes it is still paid in full.
inline constexpr int kCoinCap = 800'000;
inline constexpr int kGemFactor = 2;

/// In whole percent; 0 before any match.
int WinRate(int won, int played);

bool IsGemBudgetLeft();
/// Pays as many of the gems as the day's budget allows, and says how many.
int PayGems(int gems);

/// Counts the match and, if it was won, pays it. Returns what was paid.
GiftMatch Settle(const LeagueMatch& match, bool won);

/// The first season ends the first time the player's record is shown. One who had played by then
/// is paid for every win and starts again from no points; that payment is returned.
std::optional<GiftMatch> CloseSeason(std::span<const LeagueData> record);

}  // namespace LeagueRewards
