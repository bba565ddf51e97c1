#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/socket.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/draw/art.h"
#include "engine/draw/drawable.h"

/// A living fighter: `<skeleton look="0" clip="idle"/>`, in the world or under a widget. The
/// object's origin is the hip of a standing fighter; the soles of every body, however large, are
/// kHipHeight below it. It faces right. A step only advances clocks: the pose is worked out when
/// it is drawn or a socket is asked for.
class Skeleton : public Drawable {
public:
    static constexpr float kHipHeight = 1.1f;

    /// A form's look is named by its number; see docs/fighters.md for the rest. Unknown names
    /// throw.
    void SetLook(std::string_view name);
    void SetLook(int form);
    void SetSkin(std::string_view name) { SetLook(name); }

    void Play(std::string_view clip, bool loop = true, float blend = 0.08f);
    void Queue(std::string_view clip, bool loop = true, float delay = 0);
    const std::string& CurrentClip() const;
    static float ClipLength(std::string_view clip);

    /// Holds the drawn pose; the clip runs on underneath.
    void Freeze(float seconds);
    /// Shows the whole fighter in white.
    void Flash(float seconds = 2.f / 60);

    /// In object space: world units, y up, flipX applied.
    Vec2 SocketPosition(Socket socket) const;
    /// The look's colours.
    Color MainColor() const;
    Color TrimColor() const;
    Color AccentColor() const;
    Color GlowColor() const;
    Palette LookPalette() const;

    void Draw(Painter& painter) override;

    float speed = 1;
    bool flipX = false;
    bool visible = true;
    /// The world height on which the shadow falls (`floor="-5.5"`); without one there is no shadow.
    std::optional<float> floorY;
};
