/*
 * Counts finished league matches and pays for them out of daily allowances. `Settle` records the
 * match first and hands a won one to `PayWin`, which checks the gem and coin totals of the day and
 * adds to them. `CloseSeason` works apart from those totals: it pays once, from the player's whole
 * record. The totals and counters live in `VariableSystem` and the stored preferences, not here.
 */
#include "modes/league/league_rewards.h"

#include <algorithm>

#include "data/player.h"
#include "data/variable_system.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "online/log_manager.h"

using namespace VariableSystem;

namespace LeagueRewards {
namespace {

// Part of the stored keys. Another number starts the season counters afresh and lets `CloseSeason`
// run once more.
constexpr int kSeason = 2;
constexpr int kLeastSeasonCoins = 2000, kLeastSeasonGems = 2;

void LogGain(std::string_view item, std::string_view currency, int amount) {
    LogManager::LogResource("source", item, "", currency, amount, LevelMax);
}

void CountInSeason(PrefKey counter, int league) {
    const std::string key = counter + fmt::format("{}_{}", kSeason, league);
    ObscuredPrefs::SetInt(key, SavedCount(key) + 1);
}

GiftMatch PayWin(const GiftMatch& gift) {
    GiftMatch paid{.PvpPoint = gift.PvpPoint};
    Log::Debug("Coin Add day: {}", CoinPvpGiftInDay.Get());
    if (IsGemBudgetLeft()) {
        // The gift is doubled before the budget cuts it: 20 gems with 30 left in the day become 40
        // and pay 30.
        paid.giftPvpCoins = PayGems(gift.giftPvpCoins * kGemFactor);
        LogGain("endgamePvp", "coinPvP", paid.giftPvpCoins);
    }
    // The total is tested before the payment is added: at 799,999 a gift of 5,000 is paid and
    // brings it to 804,999, and the next win gets no coins.
    if (CoinNormalGiftInPvp < kCoinCap) {
        paid.giftCoins = gift.giftCoins;
        AddCoins(paid.giftCoins);
        CoinNormalGiftInPvp += paid.giftCoins;
        TotalCoinInPvp += paid.giftCoins;
        LogGain("endgamePvP", "coin", paid.giftCoins);
    }
    // Points have no daily limit.
    PointPvp += paid.PvpPoint;
    return paid;
}

}  // namespace

int WinRate(int won, int played) {
    return played > 0 ? std::clamp(ToInt(100.0 * won / played), 0, 100) : 0;
}

bool IsGemBudgetLeft() {
    return CoinPvpGiftInDay < kGemBudget;
}

int PayGems(int gems) {
    // The clamp turns an overdrawn budget into 0 instead of a negative payment. With 480 gems
    // already paid, a request for 30 pays 20.
    const int paid = std::min(gems, std::clamp(kGemBudget - CoinPvpGiftInDay, 0, kGemBudget));
    AddGems(paid);
    CoinPvpGiftInDay += paid;
    return paid;
}

GiftMatch Settle(const LeagueMatch& match, bool won) {
    const int league = ToIndex(match.luagueType);
    // The league's counts are written from the match itself, so it must hold the numbers from
    // before the fight. The season's counts are read back from storage and raised by one.
    ObscuredPrefs::SetInt(KeyData::keyCountMatchLeague + league, match.matchPlayedInLeague + 1);
    CountInSeason(KeyData::keyCountMatchPlayedSeason, league);
    if (!won) return {};

    ObscuredPrefs::SetInt(KeyData::keyCountMatchWinLeague + league, match.matchWinInLeague + 1);
    CountInSeason(KeyData::keyCountMatchWinSeason, league);
    ++CountMatchWinPvp;
    Player::ReportMission(MissionType::WinMatchPvp);
    return PayWin(match.giftMatch);
}

std::optional<GiftMatch> CloseSeason(std::span<const LeagueData> record) {
    const std::string closed = KeyData::keyEndSeasonPvp + kSeason;
    if (ObscuredPrefs::GetInt(closed) != 0) return std::nullopt;
    // Marked before the check for played matches, so a player without any also closes the season
    // and later calls return nothing.
    ObscuredPrefs::SetInt(closed, 1);

    int played = 0, coins = 0, gems = 0;
    for (const LeagueData& data : record) {
        const League& league = League::All().at(ToIndex(data.luagueType));
        played += data.matchPlayed;
        coins += league.baseCoinGift * data.matchWin;
        gems += ToInt(league.baseCoinPvpGift * static_cast<float>(data.matchWin));
    }
    if (played <= 0) return std::nullopt;

    // Somebody who played but won nothing still gets 2,000 coins and 2 gems.
    const GiftMatch paid{.giftPvpCoins = std::max(gems, kLeastSeasonGems),
                         .giftCoins = std::max(coins, kLeastSeasonCoins)};
    AddCoins(paid.giftCoins);
    // Goes past `PayGems`, so the season's gems neither obey the day's budget nor use it up.
    AddGems(paid.giftPvpCoins);
    LogGain("coinEndRankSeason1", "coin", paid.giftCoins);
    LogGain("coinpvpendrankseason1", "coinpvp", paid.giftPvpCoins);
    PointPvp = 0;
    return paid;
}

}  // namespace LeagueRewards
