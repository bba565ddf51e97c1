#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class Painter;
struct Surroundings;

/// A component that shows something. In the world it is drawn under the main camera, by `order`
/// and then in tree order; under a widget the screen draws it in its turn.
class Drawable : public Component {
public:
    /// Draws with the painter's origin on the object, in art units (a hundredth of a world unit, or
    /// one design pixel) and with y down, in the world as in a screen. `tint` is already applied.
    virtual void Draw(Painter& painter) = 0;

    /// What a screen calls, with the painter moved to the object: applies `tint`, draws, and leaves
    /// the painter as it was.
    void DrawInScreen(Painter& painter);

    /// Higher is nearer: arenas lie below -100, auras at -10, fighters at 0, skills at 10 and hits
    /// at 20.
    int order = 0;
    Color tint{1, 1, 1, 1};

protected:
    /// What the groups above hand down. Good only inside `Draw`.
    const Surroundings& Around() const;

private:
    friend class DrawList;
    const Surroundings* surroundings = nullptr;
};

/// A second base for a component whose object and children are no part of the world, because
/// something else draws them. Widgets have it.
class OutsideWorld {
public:
    virtual ~OutsideWorld() = default;
};
