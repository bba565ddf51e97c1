#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/modes/league_match.h"
#include "engine/base/color.h"

NAMED_ENUM(ConditionType, NeedHaveHero, HaveHeroByRank, PassLevel, PassPointNextLeague,
           StrongestHeroBP, HaveHeroByRankOrRank);

struct ConditionLeague {
    ConditionType conditionType = ConditionType::NeedHaveHero;
    std::string value;  ///< a number, or the name of a rank
    std::string value2;
};

/// An opponent of this type has the player's battle power times a factor within the bounds.
struct BpOppnent {
    TypeOppnent type = TypeOppnent::Weak;
    float minValue = 0;
    float maxValue = 0;
};

struct League {
    LuagueType luagueType = LuagueType::Beginner;
    std::string color;
    std::array<int, 2> minMaxFakeUserOnline{};
    std::vector<ConditionLeague> condition;  ///< all must hold
    std::vector<RankID> rankCanPlay;
    int pointNeedToNextLuague = 0;  ///< wins
    GiftMatch giftMatch;
    std::vector<BpOppnent> lstBgOppnentData;
    int baseCoinGift = 0;       ///< coins at the season's end for each win
    float baseCoinPvpGift = 0;  ///< gems likewise

    bool Admits(RankID rank) const;
    /// In the player's language.
    std::string Name() const;
    /// The name of its picture.
    std::string Emblem() const;
    Color MainColor() const;

    /// Every league, in `LuagueType` order.
    static const std::vector<League>& All();
};

/// The player's record in one league, as the league screen shows it.
struct LeagueData {
    LuagueType luagueType = LuagueType::Beginner;
    int matchPlayed = 0;
    int matchWin = 0;
    int playerOnline = 0;

    /// Reads the saved counters and draws a number of players online.
    static LeagueData Of(const League& league);
};
