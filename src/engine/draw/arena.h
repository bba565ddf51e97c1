#pragma once

#include <vector>

#include "engine/draw/draw_list.h"

/// The root of a place to fight in: `<arena sky="top upper lower horizon">`. It lends its four
/// colours to its layers, and darkens them for a power.
class Arena : public DrawGroup {
public:
    /// Eases into or out of the darker, warmer light and the speed lines of a power.
    void SetDrama(bool on);

    void Bind(Binder& layout) override;
    void Enter(Surroundings& around) const override;

private:
    float Drama() const;

    std::vector<Color> sky;
    bool isDramatic = false;
    float dramaAtChange = 0;
    double changedAt = 0;
};

/// A layer that follows the camera's travel and zoom only by a share: `<parallax share="0.5 0.8">`,
/// sideways and upward. At 0 it is fixed to the screen, at 1 to the world.
class Parallax : public DrawGroup {
public:
    void Bind(Binder& layout) override;
    void Enter(Surroundings& around) const override;

private:
    Vec2 share{1, 1};
    /// Its tint at the height of a power.
    Color dramaTint;
    int order = -200;
};
