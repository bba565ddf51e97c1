#pragma once

#include <string>

#include "engine/base/signal.h"

/// The running program as the operating system sees it.
struct Application {
    static constexpr const char* kVersion = "1.0";
    static constexpr const char* kIdentifier = "games.kiforge";

    /// The deep link that the game was started with, or empty.
    static inline std::string absoluteURL;
    /// A deep link that arrives while the game runs.
    static inline Signal<std::string> deepLinkActivated;

    /// Raised with true on going to the background and with false on coming back.
    static inline Signal<bool> paused;
    /// Raised once before a clean exit. What its handlers store is still saved.
    static inline Signal<> quitting;

    /// Ends the game after this step.
    static void Quit() { quitRequested = true; }
    static inline bool quitRequested = false;

    /// The folder that holds the save; empty in unit tests.
    static inline std::string saveFolder;
};
