/*
 * Paints the scrolling landscape of a chapter with its winding road. `Show` must come first: it
 * sets the colours, the road's shape and its length, then places the scenery once. `Paint` draws
 * only the part in view, from the sky forward to the nearest props. Heights are measured from the
 * bottom edge and are negative above it, so a larger y is lower and nearer. Road, steps and props
 * all take their height from `RoadHeight`, which keeps them together.
 */
#include "modes/story/chapter_land.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "data/tables/resource_asset.h"
#include "engine/draw/painter.h"
#include "engine/scene/binder.h"

REGISTER_ELEMENT("land", ChapterLand);

BOOST_DESCRIBE_STRUCT(LandData, (), (sky, ridge, light, landmarks, props, bends, starry))

namespace {

const Table<LandData> kLands{"chapter_lands"};

// Stops stand at 280, 470, 660 and so on. Ten of them make a road of 280 + 9 * 190 + 420 = 2,410.
constexpr float kFirstStop = 280;
constexpr float kStopPitch = 190;
constexpr float kPastLastStop = 420;
// 450 above the bottom edge.
constexpr float kHorizon = -450;
constexpr float kRoadMiddle = -270;
constexpr float kRoadSwing = 82;
constexpr float kRoadWidth = 58;
/// Curves are drawn as straight pieces of this length.
constexpr float kPiece = 16;

using Curve = std::function<float(float x)>;

/// From 0 to 1, and always the same for a number, so that a chapter never changes its look.
float Scatter(float number) {
    const float noise = std::sin(number * 12.9898f) * 437.585f;
    // Taking off the floor keeps negative numbers in the range as well: -0.3 becomes 0.7.
    return noise - std::floor(noise);
}

// Two waves of different length keep the crest from looking regular. It strays at most 13 + 6 = 19
// from `height`, which the overlaps in `PaintSky` and `PaintGround` rely on.
Curve Hill(float height, float phase) {
    return [=](float x) {
        return height + 13 * std::sin(x / 210 + phase) + 6 * std::sin(x / 83 + 2 * phase);
    };
}

/// Fills the part in view between lines that run along a curve. `row` gives each line's vertex from
/// a point of the curve and its downward normal.
template <size_t Lines>
void Sweep(Painter& painter, Rect view, const Curve& curve, const auto& row) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const int last = ToInt(view.Max().x / kPiece) + 3;
    // Pieces lie on fixed multiples of 16, not at the edge of the view, so the curve doesn't
    // shimmer while scrolling. A few extra ones reach past both sides.
    for (int piece = ToInt(view.x / kPiece) - 2; piece <= last; ++piece) {
        const float x = static_cast<float>(piece) * kPiece;
        // At a right angle to the slope between the two neighbouring points; on level ground this
        // is (0, 1), straight down.
        const Vec2 normal = glm::normalize(Vec2{curve(x - 1) - curve(x + 1), 2});
        const std::array<Vertex, Lines> across = row(Vec2{x, curve(x)}, normal);
        const int now = static_cast<int>(vertices.size());
        // Negative for the first line, which has nothing before it to join. With four vertices a
        // line, the second has `now` 4 and `before` 0 and adds three quads, or 18 indices.
        const int before = now - static_cast<int>(Lines);
        for (int i = 0; before >= 0 && i + 1 < static_cast<int>(Lines); ++i) {
            indices.insert(indices.end(), {before + i, now + i, now + i + 1, before + i,
                                           now + i + 1, before + i + 1});
        }
        vertices.insert(vertices.end(), across.begin(), across.end());
    }
    painter.DrawMesh(vertices, indices);
}

/// A line of even width, whose edges fade over a pixel so that they are smooth.
void Stroke(Painter& painter, Rect view, const Curve& curve, float width, Color color) {
    Sweep<4>(painter, view, curve, [&](Vec2 point, Vec2 normal) {
        const Vec2 half = normal * (width / 2);
        return std::array{Vertex{point - half - normal, {}, color.WithAlpha(0)},
                          Vertex{point - half, {}, color}, Vertex{point + half, {}, color},
                          Vertex{point + half + normal, {}, color.WithAlpha(0)}};
    });
}

// The far edge is level at `toY` while the near one follows the curve, so the colours stretch more
// below a crest.
void Shade(Painter& painter, Rect view, const Curve& from, float toY, Color first, Color last) {
    Sweep<2>(painter, view, from, [&](Vec2 point, Vec2) {
        return std::array{Vertex{point, {}, first}, Vertex{{point.x, toY}, {}, last}};
    });
}

/// Repeats a picture sideways with its pivot at `height`. It scrolls by `share` of the road.
void Repeat(Painter& painter, Rect view, Art art, float height, float scale, float share,
            float gap = 0) {
    const Rect box = art.Bounds();
    const float pitch = box.w * scale + gap;
    // Starts up to one pitch before the view, so that the left edge is covered. If the view moves
    // by 100 at a share of 0.4, the picture slides 40 across it; small shares look far away. The
    // pitch must be above zero or the loop would not end.
    for (float x = view.x - std::fmod(view.x * share, pitch); x < view.Max().x; x += pitch)
        painter.Draw(art, Rect{x, height + box.y * scale, box.w * scale, box.h * scale});
}

}  // namespace

const std::vector<LandData>& LandData::All() {
    return kLands.Value();
}

void ChapterLand::Show(const LandData& land, int stops, int reached) {
    // The land needs four readable colours, from the top of the sky down: `at` and `value` throw
    // otherwise.
    const auto tone = [&](size_t index) { return Parse<Color>(land.sky.at(index)).value(); };
    top = tone(0);
    upper = tone(1);
    lower = tone(2);
    horizon = tone(3);
    const Palette palette = Palette().Sky(top, upper, lower, horizon);
    ridge = Art(land.ridge, palette);
    light = Art(land.light, palette);
    cloud = Art("arenas/cloud", palette);
    stars = Art(land.starry ? "arenas/stars" : "", palette);

    bends = land.bends;
    // `RoadHeight` divides by the length and uses the bends, so both are set before `RoadAt` and
    // `PlaceScenery` are called.
    length = kFirstStop + static_cast<float>(stops - 1) * kStopPitch + kPastLastStop;
    // Lit up to the stop reached, counted from 0: stop 3 gives 280 + 3 * 190 = 850. Once all stops
    // are reached the whole road is lit.
    litLength = reached < stops ? RoadAt(static_cast<float>(reached)).x : length;
    size.width = Length::Pixels(length);
    PlaceScenery(land, palette);
}

float ChapterLand::RoadHeight(float x) const {
    // `bends` is the number of full waves over the whole road, however long it is. Together the
    // two sines stay within 1.1 swings, so the road keeps between about -360 and -180, below the
    // horizon.
    const float turn = x / length * bends * 2 * std::numbers::pi_v<float>;
    return kRoadMiddle + kRoadSwing * (0.8f * std::sin(turn + 0.6f) + 0.3f * std::sin(turn * 2.3f));
}

Vec2 ChapterLand::RoadAt(float stop) const {
    const float x = kFirstStop + stop * kStopPitch;
    return {x, RoadHeight(x)};
}

void ChapterLand::PlaceScenery(const LandData& land, const Palette& palette) {
    constexpr float kLandmarkPitch = 520, kPropPitch = 105, kRoadside = 50, kLowestProp = -100;
    landmarks.clear();
    farProps.clear();
    nearProps.clear();
    for (size_t i = 0; static_cast<float>(i) * kLandmarkPitch < length; ++i) {
        // Landmarks stand at 156, 676, 1196 and so on. They take turns through the list, and every
        // second one is mirrored by a negative width.
        const float x = (static_cast<float>(i) + 0.3f) * kLandmarkPitch;
        const float scale = Lerp(0.24f, 0.32f, Scatter(x));
        landmarks.push_back({Art(land.landmarks.at(i % land.landmarks.size()), palette),
                             {x, kHorizon + 14},
                             {i % 2 ? -scale : scale, scale}});
    }

    // The tuft makes sure that there is a prop to pick, even if the land names none.
    std::vector<Art> props{Art("story/tuft", palette)};
    for (const std::string& name : land.props) props.emplace_back(name, palette);
    for (size_t i = 0; static_cast<float>(i) * kPropPitch < length; ++i) {
        // Adding the bends gives lands with different bends a different scatter.
        const float seed = static_cast<float>(i) + bends;
        // A prop keeps to the first 70% of its 105 wide slot, so neighbours are at least 31.5
        // apart.
        const float x = (static_cast<float>(i) + 0.7f * Scatter(seed)) * kPropPitch;
        const Art art = props[ToInt(Scatter(seed + 0.3f) * 97) % props.size()];
        // Each stands on the side of the road that has the more room, and clear of it.
        const bool isFar = RoadHeight(x) > kRoadMiddle;
        // The choice of side keeps both ranges the right way round. A road at -200 puts the prop
        // between -404 and -300, beyond it. A road at -270 or higher up the screen leaves room
        // from 170 below it down to -100.
        const float y = isFar ? Lerp(kHorizon + 46, RoadHeight(x) - 2 * kRoadside, Scatter(x))
                              : Lerp(RoadHeight(x) + 3.4f * kRoadside, kLowestProp, Scatter(x));
        // Grows toward the viewer: about 0.6 at -404 and 0.94 at -100.
        const float scale = Lerp(0.55f, 1.05f, 1 - y / kHorizon);
        (isFar ? farProps : nearProps).push_back({art, {x, y}, Vec2(scale)});
    }
}

void ChapterLand::Paint(Painter& painter, bool /*grey*/) {
    const Painter::Scope scope(painter);
    painter.Transform(Affine::Trs({0, Box().h}, 0, {1, 1}));
    // Read after the origin has moved to the bottom edge, so the view is in the same coordinates
    // as the scenery.
    const Rect view = painter.VisibleArea();
    PaintSky(painter, view);
    PaintAll(painter, landmarks);
    PaintGround(painter, view);
    PaintAll(painter, farProps);
    PaintRoad(painter, view);
    PaintAll(painter, nearProps);
}

void ChapterLand::PaintSky(Painter& painter, Rect view) const {
    const auto level = [](float y) { return [y](float) { return y; }; };
    // The sky fills whatever height is in view. With its top at -950 the colours change at -750
    // and -575.
    const float middle = Lerp(view.y, kHorizon, 0.4f), low = Lerp(view.y, kHorizon, 0.75f);
    Shade(painter, view, level(view.y), middle, top, upper);
    Shade(painter, view, level(middle), low, upper, lower);
    // Runs 40 past the horizon, since the crest of the first hill can dip 19 below it.
    Shade(painter, view, level(low), kHorizon + 40, lower, horizon);

    if (stars) Repeat(painter, view, stars, low, 0.7f, 0.03f);
    if (light) {
        constexpr float kLightHeight = 190;
        // Follows 92% of the scrolling, so it drifts 8 across the view for each 100 and seems very
        // distant.
        const Vec2 centre{view.x * 0.92f + view.w * 0.68f, kHorizon - 110};
        painter.Draw(
            light, Rect::Around(centre, light.Bounds().Size() * (kLightHeight / light.Bounds().h)));
    }
    Repeat(painter, view, cloud, kHorizon - 140, 0.45f, 0.15f, 330);
    Repeat(painter, view, ridge, kHorizon + 10, 0.36f, 0.4f);
}

void ChapterLand::PaintGround(Painter& painter, Rect view) const {
    constexpr int kHills = 3;
    constexpr float kHillDepth = 125;
    for (int i = 0; i < kHills; ++i) {
        const auto depth = static_cast<float>(i);
        const Curve crest = Hill(kHorizon + depth * kHillDepth, depth * 2 + bends);
        const Color lit = Lerp(lower, upper, 0.15f + 0.3f * depth);
        // A hill reaches 25 below the mean height of the next crest, more than the 19 that the
        // crest can dip, so no gap opens. The nearest one fills down to the bottom edge.
        const float foot = i + 1 < kHills ? kHorizon + (depth + 1.2f) * kHillDepth : 0;
        Shade(painter, view, crest, foot, lit, Lerp(lit, i + 1 < kHills ? upper : top, 0.7f));
        Stroke(painter, view, crest, 3, Lerp(lit, horizon, 0.6f / (depth + 1)));
    }
}

void ChapterLand::PaintRoad(Painter& painter, Rect view) const {
    constexpr float kStepPitch = kStopPitch / 6;
    const Curve road = [this](float x) { return RoadHeight(x); };
    const Curve kerb = [this](float x) { return RoadHeight(x) + 7; };
    // Three strokes on top of each other, 68, 64 and 52 wide; the first lies 7 lower and shows as
    // the road's dark edge.
    Stroke(painter, view, kerb, kRoadWidth + 10, top);
    Stroke(painter, view, road, kRoadWidth + 6, Lerp(lower, horizon, 0.35f));
    Stroke(painter, view, road, kRoadWidth - 6, Lerp(lower, horizon, 0.8f));

    static const Art step("effects/diamond");
    // Steps are counted from the start of the road, not from the view, so they stay in place while
    // it scrolls.
    for (int i = ToInt(view.x / kStepPitch); i <= ToInt(view.Max().x / kStepPitch) + 1; ++i) {
        const Vec2 at{static_cast<float>(i) * kStepPitch, road(static_cast<float>(i) * kStepPitch)};
        const bool isLit = at.x < litLength;
        painter.Draw(step, Rect::Around(at, Vec2(isLit ? 24 : 14)),
                     top.WithAlpha(isLit ? 1 : 0.35f));
        // A lit step is a gold diamond on a larger dark one; the others are just small and faint.
        if (isLit) painter.Draw(step, Rect::Around(at, Vec2(16)), Colors::kGold);
    }
}

void ChapterLand::PaintAll(Painter& painter, const std::vector<Standing>& things) {
    for (const Standing& thing : things) {
        // Opened for each thing, so that its transform ends with it and doesn't add to the next.
        const Painter::Scope scope(painter);
        painter.Transform(Affine::Trs(thing.foot, 0, thing.scale));
        painter.Draw(thing.art);
    }
}
