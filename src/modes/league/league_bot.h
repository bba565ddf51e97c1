#pragma once

#include <vector>

#include "data/heroes/character_data.h"
#include "data/modes/leagues.h"

/// The battle powers at which an opponent may be a hero of one rank. The bands overlap.
struct BotRank {
    RankID rankId = RankID::E;
    int bpMin = 0;
    int bpMax = 0;
    float rankRatio = 1;

    /// Weakest first, in the order of `Ranks::lstRatioBP`.
    static const std::vector<BotRank>& All();
};

/// Builds a league's computer opponent to the measure of the player's hero. A "position" is a row
/// of `BotRank::All`.
namespace LeagueBot {

/// The hero's battle power as the leagues count it.
int PowerOf(const CharacterData& hero);
/// What the hero would have at its last level, with that factor of `Ranks::lstRatioBP`.
int PowerAtLastLevel(const CharacterData& hero, int ratioIndex);

/// Losing players meet weaker opponents and winning ones stronger.
TypeOppnent TypeForWinRate(int winRate);
/// A random share of the player's battle power; 0 if the league has no such opponents.
float getValueRdBPOppnent(const League& league, TypeOppnent type);

/// The highest position that the league admits.
int getRankClampRank(const League& league);
/// The first position whose band reaches up to `bp`, and the last that begins below it.
int getBpMax(int bp);
int getBpMin(int bp);
CharacterID getCharIdEnemyBot(RankID rank);

/// Draws the opponent's power, hero and level for the match's `BPPlayer` and `typeOppnent`. The
/// level is whatever gives that power, and may lie below 0 or above the hero's last.
void Draw(const League& league, LeagueMatch& match);
/// Makes the drawn hero the opponent of the next fight.
void SendIntoFight(const LeagueMatch& match);

}  // namespace LeagueBot
