#pragma once

#include <vector>

#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/tones.h"

/// The height of the camera at which all parallax layers line up with the world.
inline constexpr Vec2 kRestingViewCentre{0, -2.6f};

/// What an object hands down to those below it while a tree is drawn.
struct Surroundings {
    /// From the object's own space to the painter's.
    Affine transform;
    View view;
    /// Where the view lies in the painter's space.
    Rect area;
    Tones tones;
    Color tint;
    int order = 0;
    /// See `Painter::HoldDetail`.
    float detail = 0;
    /// From 0 to 1 as an arena darkens for a power.
    float drama = 0;
};

/// A component that changes how its object and all below it are drawn, and nothing else: neither
/// colliders nor positions feel it.
class DrawGroup : public Component {
public:
    virtual void Enter(Surroundings& around) const = 0;
};

/// The drawables below one object, in the order in which they are painted.
class DrawList {
public:
    DrawList(const GameObject& root, const View& view, Rect area, const Tones& tones = {});

    void Draw(Painter& painter) const;

private:
    struct Item {
        Drawable* drawable;
        Surroundings around;
        /// Its place in the tree, which settles ties.
        std::size_t rank;
    };

    void Collect(const GameObject& object, Surroundings around);

    std::vector<Item> items;
};

/// From a y-up space in world units to the art units in which a drawable paints, and back.
inline const Affine kWorldToArt = Affine::Scaling({kArtUnitsPerWorldUnit, -kArtUnitsPerWorldUnit});
inline const Affine kArtToWorld =
    Affine::Scaling({1 / kArtUnitsPerWorldUnit, -1 / kArtUnitsPerWorldUnit});
