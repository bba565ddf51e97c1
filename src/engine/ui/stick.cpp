#include "engine/ui/stick.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw/painter.h"

REGISTER_ELEMENT("stick", Stick);

namespace {

/// How far the knob travels, and the share of that in which a thumb counts as resting.
constexpr float kReach = 56;
constexpr float kDeadZone = 0.15f;

}  // namespace

void Stick::Bind(Binder& layout) {
    Control::Bind(layout);
    layout.Value("hotkey", hotkeys);
    base = Art("ui/stick");
    knob = Art("ui/knob");
}

Vec2 Stick::OwnSize(Vec2) {
    return base.Bounds().Size();
}

void Stick::Push(Vec2 direction) {
    if (direction == Vec2{} && (h != 0 || v != 0)) isTouchEnd = true;
    if (glm::length(direction) > 1) direction = Normalized(direction);
    h = direction.x;
    v = direction.y;
    // Rounded, so that two keys give exactly the diagonal on which the movement rules turn.
    if (direction != Vec2{}) angle = std::round(glm::degrees(std::atan2(h, v)) * 100) / 100;
}

void Stick::FingerHeld(Vec2 point) {
    const Vec2 tilt = (point - Box().Centre()) * Vec2{1, -1} / kReach;
    Push(glm::length(tilt) < kDeadZone ? Vec2{} : tilt);
}

Vec2 Stick::DirectionOfKey(std::string_view key) const {
    constexpr std::array<Vec2, 4> kWays{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
    const auto found = std::ranges::find(hotkeys, key);
    if (found == hotkeys.end()) return {};
    return kWays[static_cast<std::size_t>(found - hotkeys.begin()) % kWays.size()];
}

float Stick::RingRadius() const {
    return base.Bounds().w / 2;
}

bool Stick::HasHotkey(std::string_view key) const {
    return DirectionOfKey(key) != Vec2{};
}

void Stick::Paint(Painter& painter, bool) {
    painter.Transform(Affine::Translation(Box().Centre()));
    painter.Draw(base);
    painter.Transform(Affine::Translation(Vec2{h, -v} * kReach));
    painter.Draw(knob);
}
