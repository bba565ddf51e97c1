#pragma once

#include "data/enums.h"
#include "data/fighter_ids.h"

class Driver;

/// A fight between two forms, as a mode's screen would set it up.
struct FightSetup {
    GameMode mode = GameMode::Trainning;
    CharacterID hero = CharacterID::GokuNormal;
    /// Training and the tower choose their own.
    CharacterID foe = CharacterID::SasukeShippuden;
    /// The story level, or the tower's floor.
    int level = 1;
    /// A row of the arenas; a negative one leaves the choice to the game.
    int arena = -1;
};

/// Writes the fight where a mode's screen would, after launching the game if it is not running.
void PrepareFight(Driver& driver, const FightSetup& setup);
/// Prepares it and loads the fight's scene at once.
void StartFight(Driver& driver, const FightSetup& setup);
