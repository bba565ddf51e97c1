/*
 * Shows a fighter's bust from a cached texture. The setters only store values; Paint compares them
 * with the style of the last painting and renders again when the style differs, the texture is too
 * narrow or the look has changed. DrawBust does the framing and needs no widget, only a painter, a
 * size, a look and a style.
 */
#include "engine/anim/portrait.h"

#include "engine/anim/puppet.h"
#include "engine/anim/rig.h"
#include "engine/scene/binder.h"

REGISTER_ELEMENT("portrait", Portrait);

namespace {
constexpr Color kLockedBackdrop = Color::Hex(0x4A4380);
constexpr Color kLockedTint = Color::Hex(0x8F86C8);
/// How much is shown, in the units of the head's own picture.
constexpr float kTightestView = 108;
constexpr float kWidestView = 128;
// The lower edge of the view, measured down from the head's origin. It stays put while the view
// grows upwards.
constexpr float kBelowFace = 52;
/// Pixel sizes are rounded up to this, so that a growing widget is not repainted every frame.
constexpr int kSizeStep = 32;

/// A fan of triangles that shows the whole texture in a box with round corners.
void DrawRounded(Painter& painter, const Texture& texture, Vec2 size, float radius) {
    constexpr int kCornerPoints = 7;
    constexpr int kRimPoints = 4 * kCornerPoints;
    std::vector<Vertex> vertices{{size / 2.f, {0.5f, 0.5f}}};
    std::vector<int> indices;
    for (int i = 0; i < kRimPoints; ++i) {
        const int corner = i / kCornerPoints;
        // Each corner sweeps a quarter turn in seven points, both ends included. The radius must
        // not exceed half of either side, which Paint ensures.
        const float angle = 90 * (corner + i % kCornerPoints / (kCornerPoints - 1.f));
        const Vec2 side = glm::sign(Direction(90 * corner + 45.f));
        const Vec2 at = size / 2.f + side * (size / 2.f - radius) + Direction(angle) * radius;
        vertices.push_back({at, at / size});
        // The modulo closes the fan: the last triangle is 0, 28, 1.
        indices.insert(indices.end(), {0, i + 1, (i + 1) % kRimPoints + 1});
    }
    painter.DrawMesh(texture, vertices, indices);
}
}  // namespace

void Portrait::Bind(Binder& layout) {
    Widget::Bind(layout);
    layout.Value("look", lookName);
    layout.Value("locked", locked);
    layout.Value("flip", flipX);
    layout.Value("backdrop", backdrop);
    layout.Value("radius", radius);
}

void Portrait::SetLook(std::string_view name) {
    if (name == lookName) return;
    lookName = name;
    // The style does not hold the look, so the texture must be dropped here. The name is not
    // checked until it is painted.
    painted = {};
}

void Portrait::Paint(Painter& painter, bool grey) {
    const Vec2 box = Box().Size();
    if (Box().Empty() || !painter.IsVisible(Box())) return;

    const Style style{backdrop, locked || grey, flipX, silhouette};
    // A box 96 wide at a pixel scale of 1.5 needs 144 pixels and gets 160. A wider texture is kept
    // when the box shrinks.
    const int width = CeilToInt(box.x * painter.PixelScale() / kSizeStep) * kSizeStep;
    if (width <= 0) return;
    if (!painted || painted.Width() < width || paintedStyle != style) {
        const Vec2 pixels{width, CeilToInt(width * box.y / box.x)};
        paintedStyle = style;
        painted = painter.RenderToTexture(width, ToInt(pixels.y), [&](Painter& canvas) {
            DrawBust(canvas, pixels, Look::Named(lookName), style);
        });
    }
    DrawRounded(painter, painted, box, std::min({radius, box.x / 2, box.y / 2}));
}

void Portrait::DrawBust(Painter& painter, Vec2 size, const Look& look, Style style) {
    static const Art kGlow("effects/glow");
    const Painter::Scope scope(painter);
    if (style.grey) painter.Tint(kLockedTint);
    if (style.backdrop) {
        const Color lit = style.grey ? kLockedBackdrop : look.backdrop;
        painter.Fill({0, 0, size.x, size.y}, Lerp(lit, ShadeOf(lit), 0.55f));
        painter.Draw(kGlow, Rect::Around(size / 2.f, size * 2.6f), lit);
        painter.Draw(kGlow, Rect::Around(size / 2.f, size * 1.4f), LightOf(lit));
    }

    // Tall headgear widens the view, up to a point: the face must stay large.
    const Pose& pose = Pose::Named("bust");
    const Affine head = Rig(look, pose).head;
    // Hair, where there is any, decides the framing in place of the head.
    const Rect gear = look[look[Look::Hair] ? Look::Hair : Look::Head].art.Bounds();
    // Gear that reaches 70 above the origin asks for 122; 90 would ask for 142 and is held at 128.
    const float view =
        std::clamp(std::max(kBelowFace - gear.y, gear.w), kTightestView, kWidestView);
    // The head's scale within the rig, which turns the view from picture units into rig units.
    const float unit = glm::length(head.x);
    const float scale = std::min(size.x, size.y) / (view * unit);
    // Following the gear only halfway sideways keeps the face near the middle.
    const Vec2 centre = head.Apply({gear.Centre().x / 2, kBelowFace - view / 2});
    // The centre is moved to the origin first, so a flip mirrors the bust in place.
    painter.Transform(Affine::Trs(size / 2.f, 0, {style.flip ? -scale : scale, scale}) *
                      Affine::Translation(-centre));

    const Puppet puppet(look, pose, {.wind = 0}, false);
    // The silhouette takes precedence over grey, though tint and backdrop still follow the grey
    // style.
    if (style.silhouette) {
        puppet.DrawSilhouette(painter, Colors::kBlack);
    } else if (style.grey) {
        puppet.DrawGrey(painter);
    } else {
        puppet.Draw(painter);
    }
}
