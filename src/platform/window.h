#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/input_event.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

/// The game's window and the source of its input. The offscreen form needs no display and gives
/// the same pixels.
class Window {
public:
    enum class Form { Windowed, Fullscreen, Offscreen };

    /// Told as the window opens, so that other work can go on beside the slow parts. Either may
    /// throw: the window then closes again and the error goes on to the caller.
    struct Stages {
        /// The display is open, and other parts of the system may be started.
        std::function<void()> displayOpened;
        /// The window is there, this many pixels wide and high. The device to draw with comes next.
        std::function<void(glm::ivec2)> windowOpened;
    };

    /// Throws when there is no display, or nothing to draw with.
    Window(glm::ivec2 size, Form form, const Stages& stages = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Renderer* Device() const { return renderer; }
    glm::ivec2 PixelSize() const;

    /// All that happened since the last call. F11 is handled here. Losing the focus, being
    /// minimised or hidden sends the game to the background.
    std::vector<InputEvent> Poll();

    /// Whether the system has lost or resized what was shown since the last call, so that a
    /// frame must be drawn even though nothing changed.
    bool TakeStale() { return std::exchange(isStale, false); }

    /// Turns typing on or off. While it is off an input method cannot take the fight's keys.
    void SetTyping(bool typing);

    void SetIcon(const std::string& svg);

    static void OpenInBrowser(const std::string& url);

    /// Whether a key has this name.
    static bool IsKeyName(const std::string& name);

private:
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
    void TranslateKey(const SDL_Event& event, std::vector<InputEvent>& events);
    void TranslateTouch(const SDL_Event& event, std::vector<InputEvent>& events);
    glm::vec2 ToPixels(int x, int y) const;
    /// Shown and taking keys: the game runs only then.
    bool IsInFront() const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    /// The system's ids for the fingers that are down, and the small numbers we give them.
    std::map<std::int64_t, int> fingers;
    int nextFinger = 1;
    bool isStale = false;
};
