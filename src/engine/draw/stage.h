#pragma once

#include <optional>

#include "engine/draw/draw_list.h"
#include "engine/scene/blueprint.h"

/// A piece of world inside a screen: `<stage>` draws its children y up, with a world unit to 100
/// design pixels, so that any effect can be included in a layout.
class Stage : public Drawable, public OutsideWorld {
public:
    void Draw(Painter& painter) override;
};

/// An arena behind a screen: `<backdrop arena="arenas/dusk"/>` fills all that is in view. With a
/// `size` it is a still thumbnail of that many design pixels around its object.
class Backdrop : public Stage {
public:
    void SetArena(const Blueprint& value);
    /// Without a size of its own it fills all the screen, and hides all that is drawn before it.
    bool FillsScreen() const { return !size; }

    void Bind(Binder& layout) override;
    void Awake() override { SetArena(arena); }
    void Draw(Painter& painter) override;

private:
    Blueprint arena;
    /// Puts the floor's edge about three quarters of the way down.
    View view{{0, -1.6f}, Camera::HeightAt(Camera::kUsualFieldOfView)};
    /// World units that the view wanders to either side.
    float drift = 0.8f;
    std::optional<Vec2> size;
    Texture thumbnail;
};
