/*
 * Reads the leagues from their table and supplies a league's name, emblem and colour, the player's
 * record in it and a win rate for the opponent. LuagueType ties these together, since its index or
 * name picks the picture, the saved counters and the translated text. The win rate gap and the
 * number of players online are drawn anew on each call.
 */
#include "data/modes/leagues.h"

#include <algorithm>

#include "core/text/tr.h"
#include "data/save/key_data.h"
#include "data/save/saved.h"
#include "data/tables/resource_asset.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "platform/prefs.h"

BOOST_DESCRIBE_STRUCT(ConditionLeague, (), (conditionType, value, value2))
BOOST_DESCRIBE_STRUCT(BpOppnent, (), (type, minValue, maxValue))
BOOST_DESCRIBE_STRUCT(GiftMatch, (), (giftPvpCoins, giftCoins, PvpPoint))
BOOST_DESCRIBE_STRUCT(League, (),
                      (luagueType, color, minMaxFakeUserOnline, condition, rankCanPlay,
                       pointNeedToNextLuague, giftMatch, lstBgOppnentData, baseCoinGift,
                       baseCoinPvpGift))

namespace {

const Table<League> kLeagues{"leagues"};

/// How far an opponent's win rate lies from the player's, by `TypeOppnent`; the second bound is
/// never drawn.
constexpr std::array<int, 2> kWinRateGaps[] = {{-5, -10}, {-5, 5}, {1, 5}};

}  // namespace

int LeagueMatch::GetWinRateBot(int winRatePlayer) const {
    const auto [from, to] = kWinRateGaps[ToIndex(typeOppnent)];
    // A strong opponent lies 1 to 4 points above the player; at 98 a gap of 3 would give 101, so
    // the result is held at 100.
    return std::clamp(winRatePlayer + Random::Range(from, to), 0, 100);
}

bool League::Admits(RankID rank) const {
    return std::ranges::find(rankCanPlay, rank) != rankCanPlay.end();
}

std::string League::Name() const {
    return Tr(EnumName(luagueType));
}

std::string League::Emblem() const {
    return "icons/league_" + std::to_string(ToIndex(luagueType));
}

Color League::MainColor() const {
    return Parse<Color>(color).value();
}

const std::vector<League>& League::All() {
    return kLeagues.Value();
}

LeagueData LeagueData::Of(const League& league) {
    // The index is part of the save keys, so a new order of LuagueType would give the counters to
    // other leagues.
    const int index = ToIndex(league.luagueType);
    const auto [fewest, most] = league.minMaxFakeUserOnline;
    return {.luagueType = league.luagueType,
            .matchPlayed = SavedCount(KeyData::keyCountMatchLeague + index),
            .matchWin = SavedCount(KeyData::keyCountMatchWinLeague + index),
            .playerOnline = Random::Range(fewest, most)};
}
