// What arenas draw as meshes instead of pictures: it fills any view at any aspect ratio, and costs
// a fraction of a full-screen texture.
#include "engine/draw/visual.h"
#include "engine/scene/binder.h"

namespace {

/// `<gradient at="3 0 -4" color="top lower horizon"/>`: bands across the whole view, with a colour
/// at each height from the top down. The first and the last colour run on to the view's edge.
class Gradient : public Visual {
public:
    void Bind(Binder& layout) override {
        Visual::Bind(layout);
        layout.Value("at", heights);
        if (heights.size() != coats.size()) layout.Fail("'at' needs one height for each colour");
    }

    void Draw(Painter& painter) override {
        painter.Transform(kWorldToArt);
        const Rect view = painter.VisibleArea();
        const float right = view.x + view.w;
        float top = std::max(view.y + view.h, heights.front());
        Color above = Dip(painter, coats.front());
        Mesh mesh;
        for (std::size_t i = 0; i <= heights.size(); ++i) {
            const bool isLast = i == heights.size();
            const float bottom = isLast ? std::min(view.y, top) : heights[i];
            const Color below = isLast ? above : coats[i].In(Around().tones);
            if (above.a > 0 || below.a > 0) {
                mesh.AddQuad({{view.x, top}, {}, above}, {{right, top}, {}, above},
                             {{right, bottom}, {}, below}, {{view.x, bottom}, {}, below});
            }
            top = bottom;
            above = below;
        }
        painter.DrawMesh(mesh.vertices, mesh.indices);
    }

private:
    std::vector<float> heights;
};

/// `<floor art="..."/>`: ground that runs from the object's height toward the viewer. Its picture
/// repeats sideways and fans out from the middle of the view, so that it slides in perspective and
/// is at one with the world only where the fighters stand.
class Floor : public Visual {
public:
    void Bind(Binder& layout) override {
        Visual::Bind(layout);
        layout.Value("feet", feet);
    }

    void Draw(Painter& painter) override {
        const Art picture = TonedArt();
        const Vec2 tile = picture.Bounds().Size();
        const Rect view = painter.VisibleArea();
        const float middle = view.Centre().x;
        const auto fanAt = [&](float y) {
            return kFanAtBack + (1 - kFanAtBack) * y / (feet * kArtUnitsPerWorldUnit);
        };

        Mesh mesh;
        const float column = tile.x / kColumns;
        for (float row = 0; row < kRows && row / kRows * tile.y < view.Max().y; ++row) {
            const float reach = view.w / 2 / fanAt(row / kRows * tile.y);
            const int last = FloorToInt((middle + reach) / column);
            for (int i = FloorToInt((middle - reach) / column); i <= last; ++i) {
                const auto corner = [&](float across, float down) {
                    const float v = (row + down) / kRows;
                    const float x = (static_cast<float>(i) + across) * column;
                    return Vertex{
                        {middle + (x - middle) * fanAt(v * tile.y), v * tile.y},
                        {(Repeat(static_cast<float>(i), kColumns) + across) / kColumns, v}};
                };
                mesh.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
            }
        }
        painter.DrawMesh(picture, tile, mesh.vertices, mesh.indices);
        if (view.Max().y > tile.y) {
            painter.Fill({view.x, tile.y, view.w, view.Max().y - tile.y},
                         Around().tones[Tone::Top]);
        }
    }

private:
    static constexpr float kFanAtBack = 0.6f;
    // Triangles map a texture without perspective; only small ones keep its lines straight.
    static constexpr float kRows = 32;
    static constexpr float kColumns = 4;

    /// How far below the back edge the fighters stand.
    float feet = 1.4f;
};

/// `<rays count="14" radius="9" spin="2"/>`: a fan of light that fades outward.
class Rays : public Visual {
public:
    void Bind(Binder& layout) override {
        Visual::Bind(layout);
        layout.Value("count", count);
        layout.Value("radius", radius);
        layout.Value("spin", spin);
    }

    void Draw(Painter& painter) override {
        painter.Transform(kWorldToArt);
        const Color color = Dip(painter, coats.front());
        const float gap = 360.f / static_cast<float>(count);
        Mesh mesh;
        for (int i = 0; i < count; ++i) {
            const float from = gap * static_cast<float>(i) + spin * Age();
            const float to = from + gap * Dice(seed, i).Between(kShareOfGap);
            mesh.AddTriangle({{}, {}, color}, {Direction(from) * radius, {}, color.WithAlpha(0)},
                             {Direction(to) * radius, {}, color.WithAlpha(0)});
        }
        painter.DrawMesh(mesh.vertices, mesh.indices);
    }

private:
    static constexpr Vec2 kShareOfGap{0.22f, 0.42f};

    int count = 14;
    float radius = 9;
    float spin = 2;
};

/// `<vignette color="ink@0.45"/>`: darkens the view's corners.
class Vignette : public Visual {
public:
    void Draw(Painter& painter) override {
        const Rect view = painter.VisibleArea();
        const Color color = Dip(painter, coats.front());
        const auto at = [&](int step, float reach, float alpha) {
            const Vec2 toward = Direction(360.f * static_cast<float>(step) / kSides);
            return Vertex{view.Centre() + toward * view.Size() * reach, {}, color.WithAlpha(alpha)};
        };
        Mesh mesh;
        for (int i = 0; i < kSides; ++i) {
            mesh.AddQuad(at(i, kClearReach, 0), at(i + 1, kClearReach, 0),
                         at(i + 1, kCornerReach, color.a), at(i, kCornerReach, color.a));
        }
        painter.DrawMesh(mesh.vertices, mesh.indices);
    }

private:
    static constexpr int kSides = 24;
    static constexpr float kClearReach = 0.44f;
    static constexpr float kCornerReach = 0.72f;
};

/// `<speedlines/>`: needles that rush in from the view's edges while the arena shows a power, or
/// for as long as it is shown with `always="true"`.
class SpeedLines : public Visual {
public:
    void Bind(Binder& layout) override {
        Visual::Bind(layout);
        layout.Value("always", isAlwaysOn);
    }

    void Draw(Painter& painter) override {
        if (!isAlwaysOn && Around().drama <= 0) return;
        if (!isAlwaysOn) painter.Fade(Around().drama);
        const Rect view = painter.VisibleArea();
        const Color color = Dip(painter, coats.front());
        Dice dice(seed, FloorToInt(Age() * kChangesPerSecond));
        const auto at = [&](float angle, float reach) {
            return view.Centre() + Direction(angle) * view.Size() * reach;
        };
        Mesh mesh;
        for (int i = 0; i < kCount; ++i) {
            const float angle = 360 * dice.Next();
            const float width = dice.Between(kDegreesWide);
            mesh.AddTriangle({at(angle, dice.Between(kTipReach)), {}, color.WithAlpha(0)},
                             {at(angle - width / 2, kRootReach), {}, color},
                             {at(angle + width / 2, kRootReach), {}, color});
        }
        painter.DrawMesh(mesh.vertices, mesh.indices);
    }

private:
    static constexpr int kCount = 44;
    static constexpr float kChangesPerSecond = 20;
    static constexpr Vec2 kDegreesWide{0.4f, 1.5f};
    static constexpr Vec2 kTipReach{0.26f, 0.44f};
    static constexpr float kRootReach = 0.72f;

    bool isAlwaysOn = false;
};

}  // namespace

REGISTER_ELEMENT("gradient", Gradient);
REGISTER_ELEMENT("floor", Floor);
REGISTER_ELEMENT("rays", Rays);
REGISTER_ELEMENT("vignette", Vignette);
REGISTER_ELEMENT("speedlines", SpeedLines);
