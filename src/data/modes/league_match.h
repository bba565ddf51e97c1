#pragma once

#include <string>

#include "data/enums.h"

NAMED_ENUM(TypeOppnent, Weak, Normal, Strong);

/// What a won league fight pays.
struct GiftMatch {
    int giftPvpCoins = 0;  ///< gems
    int giftCoins = 0;
    int PvpPoint = 0;
};

/// The set-up of one league fight: the league screen fills it, the fight and its result read it.
struct LeagueMatch {
    LuagueType luagueType = LuagueType::Beginner;
    int BPPlayer = 0;
    GiftMatch giftMatch;
    int matchWinInLeague = 0;
    int matchPlayedInLeague = 0;
    int BpBot = 0;
    std::string NameBot;
    int IdAvtBot = 0;
    int IdNationalBot = 0;
    int IdBot = 0;  ///< the opponent's row in the hero table
    float LevelBot = 0;
    int WinRate = 0;
    TypeOppnent typeOppnent = TypeOppnent::Weak;
    bool IsComVip = false;

    /// A believable win rate to show for the opponent, in percent, near the player's own.
    int GetWinRateBot(int winRatePlayer) const;
};
