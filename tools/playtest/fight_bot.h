#pragma once

class Driver;

/// Plays the running fight by the on-screen controls alone, on what the screen shows, until the
/// match ends. Gives false if it has not ended in that many seconds.
bool PlayFight(Driver& driver, double seconds);
