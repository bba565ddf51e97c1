// What the fighters' sources keep asking of the fight around them.
#pragma once

#include "battle/game_manager.h"
#include "data/enums.h"

class SoundControlInGame;

/// The running fight's manager; throws if there is none.
GameManager& Fight();
SoundControlInGame& FightSound();
/// Started, and not yet decided.
bool IsMatchRunning();
bool IsMode(GameMode mode);
/// A league or daily-challenge fight, in which the opponent is at its sharpest.
bool IsRankedFight();

/// Adds the step's time to a timer. Once it is past `seconds`, the timer starts again from zero.
bool RunsOut(float& timer, float seconds);

/// The steps of the first fight's tutorial that wait for the player to do something.
namespace Lesson {
enum Step { kMove = 1, kStrike, kCombo, kQuickShot, kCharge, kPower1, kBlock, kTeleport, kPower2 };

bool IsRunning();
bool IsAt(Step step);
/// Goes on to the next step if the tutorial stands at this one; tells whether it did.
bool Pass(Step step);
/// Counts a melee press towards the two steps that ask for some.
void CountStrike();
}  // namespace Lesson
