#pragma once

#include <glm/vec2.hpp>
#include <string>

/// Something that the player or the system did to the window.
struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        Wheel,
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,
        Background,
        Foreground,
        Link,
        Quit,
    };

    Kind kind;
    /// The mouse is finger 0.
    int finger = 0;
    /// In the window's pixels, from its top left corner.
    glm::vec2 position{};
    /// Notches; positive is away from the player.
    float wheel = 0;
    /// The key's name by its place on a US keyboard ("J", "Left", "Space"), the typed text, or
    /// the link.
    std::string text;
};
