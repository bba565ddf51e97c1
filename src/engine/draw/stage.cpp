/*
 * Draws an object's children as a world of their own inside a screen. Stage lists and draws them
 * afresh each time, while Backdrop fills itself with an arena's blueprint and either sways the
 * view over it or, given a size, paints a kept texture of it. SetArena drops that texture, so the
 * next sized draw renders the new arena.
 */
#include "engine/draw/stage.h"

#include "engine/scene/binder.h"

REGISTER_ELEMENT("stage", Stage);
REGISTER_ELEMENT("backdrop", Backdrop);

namespace {
constexpr double kDriftSpeed = 0.2;
}

void Stage::Draw(Painter& painter) {
    DrawList(Object(), {}, Rect::Around({}, Vec2(kArtUnitsPerWorldUnit)), Around().tones)
        .Draw(painter);
}

void Backdrop::Bind(Binder& layout) {
    layout.Value("arena", arena);
    layout.Value("look", view.centre);
    layout.Value("drift", drift);
    layout.Value("size", size);
    layout.Value("tint", tint);
}

void Backdrop::SetArena(const Blueprint& value) {
    arena = value;
    thumbnail = {};
    Object().DestroyChildren();
    if (arena) arena.Instantiate(&Object());
}

void Backdrop::Draw(Painter& painter) {
    if (!size) {
        View drifting = view;
        drifting.centre.x +=
            drift * static_cast<float>(std::sin(Time::UnscaledNow() * kDriftSpeed));
        DrawList(Object(), drifting, painter.VisibleArea()).Draw(painter);
        return;
    }
    const Rect area = Rect::Around({}, *size);
    if (!painter.IsVisible(area)) return;
    const Vec2 pixels = glm::ceil(*size * painter.PixelScale());
    // Once rendered, the texture serves until more width is needed: made for 200 pixels it is 300
    // wide, so growing to 300 costs nothing.
    if (!thumbnail || static_cast<float>(thumbnail.Width()) < pixels.x) {
        // With room to spare, so that a pop-up's growing does not draw it again every frame.
        constexpr float kSpare = 1.5f;
        thumbnail = painter.RenderToTexture(
            ToInt(pixels.x * kSpare), ToInt(pixels.y * kSpare),
            [this](Painter& inner) { DrawList(Object(), view, inner.VisibleArea()).Draw(inner); });
    }
    painter.Draw(thumbnail, area);
}
