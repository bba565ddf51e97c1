// The tables that only the league screens read.
#include <algorithm>

#include "data/data_cache.h"
#include "data/heroes/ranks.h"
#include "engine/base/parse.h"
#include "modes/league/gift_cards.h"
#include "modes/league/league_bot.h"
#include "playtest/content/content_check.h"

namespace {

/// The lines of a locked league's card.
constexpr std::size_t kMostConditions = 4;

// Each row is checked alone first, then against the row below it, which works only because the
// rows are in rank order.
void CheckBotRanks() {
    const auto& ranks = BotRank::All();
    EachRow("league_bot_ranks", ranks, kAnyCount, [&](const BotRank& rank, int row) {
        Require(Ranks::Order(rank.rankId) == row, "the ranks must be in order, with none left out");
        Require(!Ranks::HeroesInRank(rank.rankId).empty(), "no hero has this rank");
        Require(rank.rankRatio > 0 && rank.bpMin < rank.bpMax, "its numbers make no opponent");
        // The lowest rank has nothing below it. Without this return, ranks[row - 1] would read
        // before the start of the table.
        if (row == 0) return;
        const BotRank& below = ranks[row - 1];
        // Bands may overlap or touch. Above one of 100 to 200, a band of 200 to 300 passes, while
        // one that starts at 201 leaves a gap.
        Require(rank.bpMin > below.bpMin && rank.bpMax > below.bpMax && rank.bpMin <= below.bpMax,
                "the bands must rise, and leave no gap");
    });
}

void CheckGiftCards() {
    const auto checkRow = [](const RewardGiftCard& reward, int row) {
        RequireAt(reward.leagueType, row);
        for (const TypeGiftCard& card : reward.typeGiftCard) {
            // The size is compared before the first number is read, so an empty list fails without
            // being indexed.
            const std::size_t numbers = card.typeCardGift == TypeCardGiftBox::Coin ? 2 : 1;
            Require(card.arrRandom.size() == numbers && card.arrRandom[0] > 0,
                    "a coin card needs two bounds and a gem card one amount");
        }
    };
    // The row count comes from the enumeration, so a new league type fails here until it has a
    // row.
    EachRow("league_gift_cards", RewardGiftCard::All(), CountOf<LuagueType>(), checkRow);
}

void CheckLeagueCards() {
    EachRow("leagues", League::All(), kAnyCount, [](const League& league, int) {
        Require(Parse<Color>(league.color).has_value(), "'{}' is no colour", league.color);
        Require(league.condition.size() <= kMostConditions, "its card cannot list every condition");
        // Compares neighbours by their order, not by the enumeration's values. Equal neighbours
        // and an empty list pass.
        Require(std::ranges::is_sorted(league.rankCanPlay, {}, Ranks::Order),
                "its card needs the ranks weakest first");
    });
}

const Register<ContentCheck> checks{{"league-bots", CheckBotRanks},
                                    {"league-gifts", CheckGiftCards},
                                    {"league-cards", CheckLeagueCards}};

}  // namespace
