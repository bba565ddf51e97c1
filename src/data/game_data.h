#pragma once

/// The data side of the menu's start-up, for whoever needs a playable state: the menu, a tool that
/// starts straight in a fight, or a test.
namespace GameData {

/// Both steps below.
void Load();

/// Applies the graphics quality, loads the player's state, makes fresh mode objects and fills
/// `DataCache`.
void LoadPlayer();

/// Loads today's raid and the tower's checkpoint. The new-day reset goes between the two steps.
void LoadModes();

}  // namespace GameData
