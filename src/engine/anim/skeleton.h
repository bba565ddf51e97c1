#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/anim/performer.h"
#include "engine/anim/socket.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/draw/art.h"
#include "engine/draw/drawable.h"

/// A living fighter: `<skeleton look="0" clip="idle"/>`, in the world or under a widget. The
/// object's origin is the hip of a standing fighter; the soles of every body, however large, are
/// kHipHeight below it. It faces right. Looks and clips are chosen as on any Performer.
class Skeleton : public Drawable, public Performer {
public:
    static constexpr float kHipHeight = 1.1f;

    /// In object space: world units, y up, flipX applied; where the rules' body has it, whatever
    /// `drawnSize` is, since skills and effects that the rules read start there.
    Vec2 SocketPosition(Socket socket) const;
    /// The same, as it was at that moment.
    Vec2 SocketPosition(Socket socket, const Moment& moment) const;
    /// All of them as drawn, `drawnSize` included, in the order of `Socket`.
    std::vector<Vec2> SocketPositions() const;
    /// Both of the above for the two hands, front then back, from one working of the arms.
    struct HandPlaces {
        std::array<Vec2, 2> rules, drawn;
    };
    HandPlaces HandPositions() const;
    Color MainColor() const { return CurrentLook().main; }
    Color TrimColor() const { return CurrentLook().trim; }
    Color AccentColor() const { return CurrentLook().accent; }
    Color GlowColor() const { return CurrentLook().glow; }
    Palette LookPalette() const { return CurrentLook().palette; }

    void Bind(Binder& layout) override;
    void OnEnable() override;
    void Draw(Painter& painter) override;

    bool visible = true;
    /// Drawn this much larger than its look, from the soles up (`drawnSize="1.3"`). What the rules
    /// know of the body, its sockets included, stays as large as the look.
    float drawnSize = 1;
    /// The world height on which the shadow falls (`floor="-5.5"`); without one there is no shadow.
    std::optional<float> floorY;

private:
    void Animate() override;
    /// From rig space to the space in which drawables draw, at that size over the look's.
    Affine RigToDrawing(float size) const { return RigToDrawing(size, flipX); }
    static Affine RigToDrawing(float size, bool flipped);
    void DrawShadow(Painter& painter, const Affine& drawingToWorld) const;

    Vec2 lastPosition{};
    Vec2 velocity{};
};
