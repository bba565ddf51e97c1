#pragma once

#include <vector>

#include "engine/anim/look.h"
#include "engine/anim/pose.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

class Painter;

/// What moves hair, cloth and wings.
struct Air {
    /// Seconds, for the flutter.
    float time = 0;
    float wind = 1;
    /// How fast the wearer moves, in rig units a second.
    Vec2 drift{};
};

/// A look in one pose, laid out as pieces from back to front and ready to draw in rig space.
class Puppet {
public:
    Puppet(const Look& source, const Pose& pose, const Air& weather = {}, bool armed = true);

    /// With its rim light and the glow of its eyes.
    void Draw(Painter& painter) const;
    /// The pieces alone: the rim would show through a fading fighter.
    void DrawPlain(Painter& painter) const;
    void DrawGrey(Painter& painter) const;
    void DrawSilhouette(Painter& painter, Color color) const;
    /// A box around all pieces at rest.
    Rect Bounds() const;

private:
    struct Part {
        const Piece* piece;
        Affine frame;
        Color shade;
    };

    void Add(const Piece& piece, const Affine& frame, Color shade = Colors::kWhite);
    void DrawPart(Painter& painter, const Part& part, Art art, Color color) const;
    void DrawSwaying(Painter& painter, const Part& part, Art art, Color color) const;

    const Look& look;
    Air air;
    Affine head;
    std::vector<Part> parts;
};
