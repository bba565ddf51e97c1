#pragma once

/// The data side of the menu's start-up, for whoever needs a playable state: the menu, a tool that
/// starts straight in a fight, or a test. The menu opens its hub between the first two steps and
/// runs the new-day reset, the music and the online timer before the last.
namespace GameData {

/// The three steps below, in order.
void Load();

/// Makes fresh mode objects, applies the graphics quality and loads the player's state.
void LoadPlayer();

/// Fills `DataCache` with the heroes, the opponents and the story levels.
void LoadTables();

/// Loads today's raid and the tower's checkpoint.
void LoadModes();

}  // namespace GameData
