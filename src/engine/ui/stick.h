#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"

/// <stick>: the movement stick. Its rectangle is the zone that takes the thumb; the base is drawn
/// in its middle. Keys push it too.
class Stick : public Control {
public:
    /// Pushes it as keys do, with y up; the zero vector lets go.
    void Push(Vec2 direction);
    /// The way in which a key pushes it, or the zero vector.
    Vec2 DirectionOfKey(std::string_view key) const;
    /// The drawn ring's, in design pixels, about the centre of its box.
    float RingRadius() const;

    /// -1..1, right and up.
    float h = 0;
    float v = 0;
    /// In degrees: 0 is up, 90 right, -90 left, 180 down.
    float angle = 0;
    /// Set when it is let go, until its reader clears it.
    bool isTouchEnd = false;

protected:
    void Bind(Binder& layout) override;
    void OnDisable() override { Push({}); }
    Vec2 OwnSize(Vec2 room) override;
    void Paint(Painter& painter, bool greyed) override;
    void FingerHeld(Vec2 point) override;
    void FingerUp() override { Push({}); }
    bool HasHotkey(std::string_view key) const override;

private:
    /// Up, left, down, right; then the same again for each further set.
    std::vector<std::string> hotkeys{"W", "A", "S", "D", "Up", "Left", "Down", "Right"};
    Art base;
    Art knob;
};
