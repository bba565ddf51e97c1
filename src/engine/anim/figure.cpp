#include "engine/anim/figure.h"

#include "engine/anim/puppet.h"
#include "engine/draw/painter.h"
#include "engine/draw/tones.h"
#include "engine/scene/binder.h"

REGISTER_ELEMENT("figure", Figure);

namespace {
/// The room that every fighter is given, so that a short one is not blown up to a tall one's size.
constexpr Vec2 kLeastRoom{230, 320};
/// Of the rectangle's height, left under the soles.
constexpr float kFootroom = 0.04f;
/// This much of a figure's width must fit; the rest may stick out.
constexpr float kFittedWidth = 0.9f;
constexpr Vec2 kShadowSize{330, 52};
constexpr Color kLockedTint = Color::Hex(0x453C80);

void DrawAura(Painter& painter, const Look& look) {
    static const Art kFlame("effects/aura");
    const Color bright = look.dark ? ShadeOf(look.accent) : look.glow;
    const Color deep = look.dark ? Colors::kInk : DeepOf(look.glow);
    const float mirror = Time::Frame() / 4 % 2 == 0 ? 1 : -1;
    const float pulse = 1 + 0.04f * static_cast<float>(std::sin(Time::UnscaledNow() * 9));
    const auto layer = [&](float scale, float side, Color color, Blend blend) {
        const Painter::Scope scope(painter);
        painter.Transform(Affine::Scaling(Vec2{side * 1.1f, pulse} * scale * look.size));
        painter.SetBlend(blend);
        painter.Draw(kFlame, color);
    };
    layer(1.15f, mirror, deep.WithAlpha(0.8f), Blend::Normal);
    layer(0.97f, -mirror, bright, Blend::Normal);
    layer(0.75f, mirror, look.glow.WithAlpha(0.6f), Blend::Add);
}
}  // namespace

void Figure::Bind(Binder& layout) {
    Widget::Bind(layout);
    BindPerformer(layout);
    layout.Value("aura", aura);
    layout.Value("locked", locked);
}

void Figure::Animate() {
    // Screens stay alive over a paused fight.
    Advance(Time::kStep);
}

void Figure::Paint(Painter& painter, bool grey) {
    const Painter::Scope scope(painter);
    if (locked || grey) painter.Tint(kLockedTint);
    DrawFitted(painter, Box(), *this, aura && !locked);
}

void Figure::DrawFitted(Painter& painter, Rect box, const Performer& performer, bool withAura) {
    static const Art kBlot("effects/glow");
    const Look& shown = performer.CurrentLook();
    const Rect extent = Puppet(shown, shown.stance).Bounds();
    const Vec2 room = glm::max(kLeastRoom, Vec2{extent.w * kFittedWidth, -extent.y});
    const float height = box.h * (1 - kFootroom);
    const float scale = std::min(box.w / room.x, height / room.y);

    const Painter::Scope scope(painter);
    painter.Transform(Affine::Trs({box.Centre().x, box.y + height}, 0,
                                  {performer.flipX ? -scale : scale, scale}));
    // A weapon held out in front is balanced by standing a little further back.
    painter.Transform(Affine::Translation({-0.6f * extent.Centre().x, 0}));
    if (withAura) DrawAura(painter, shown);
    painter.Draw(kBlot, Rect::Around({}, kShadowSize * shown.size), Colors::kInk);
    performer.DrawBody(painter);
}
