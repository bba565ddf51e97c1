#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/world.h"
#include "platform/input_event.h"

class LocalServer;
class Renderer;

/// The whole game without a window or a clock: the save, the servers, the world and the wiring
/// between them. `kiforge` and `playtest` both feed it input, step it and ask it for pictures.
/// A process can hold one, once.
class Game : public Tracked {
public:
    struct Setup {
        std::string saveFolder;
        /// Empty for none.
        std::string settingsFile;
        std::string link;
        /// When false the device's facts are fixed ones, so that a run repeats on any machine.
        bool askTheSystem = true;
    };

    /// Reads the settings, opens the save and starts the local server. Throws one clear line.
    explicit Game(const Setup& setup);
    /// A clean exit: everything is told, and the save is brought up to date.
    ~Game();

    /// Starts the services. The world is empty until a scene is loaded.
    void Start();

    /// Input takes effect in the next step.
    void Handle(const InputEvent& event);
    /// One sixtieth of a second: input and replies, the world, then the save.
    void Step();
    /// Draws a frame, ready to be presented or read back. It changes no state of the game.
    void Draw(Renderer& renderer);

    /// The game is not stepped while it is in the background.
    bool InBackground() const { return inBackground; }
    /// None when the settings name every server.
    LocalServer* Server() const { return server.get(); }

private:
    void HandleKey(const InputEvent& event);
    void SetBackground(bool background);

    std::unique_ptr<LocalServer> server;
    std::optional<World> world;
    bool inBackground = false;
};
