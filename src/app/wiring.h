#pragma once

class World;

/// Starts what lives as long as the process, and connects the rooms that may not know each other.
/// It runs once, with the save open and the world empty, before the first scene is loaded.
void WireRooms(World& world);
