/*
 * Lays a look out in one pose and paints it. The constructor solves the rig once and fills a list
 * of parts, each with a piece, a frame in rig space and a shade; the list's order is the order of
 * painting, so later parts cover earlier ones. The drawing methods walk that same list and differ
 * in the picture and colour that they hand to DrawPart, which bends a swaying piece as a mesh and
 * draws a stiff one as it is. The parts point at pieces of the look, so the look must outlive the
 * puppet.
 */
#include "engine/anim/puppet.h"

#include <array>

#include "engine/anim/rig.h"
#include "engine/draw/painter.h"

namespace {
constexpr Color kFarSide = Color::Hex(0xD6D0EE);
constexpr Vec2 kRimShift{2.4f, -2};
constexpr Rect kEyeGlow{-22, -22, 64, 48};
constexpr Vec2 kHaloCentre{-6, -18};
/// A crest grows from the crown of the head.
constexpr Vec2 kCrown{-4, -16};

// A swaying piece is a grid that holds still near its pivot and is free beyond.
constexpr int kGrid = 7;
// Distances from the pivot: up to 30 a point holds still, from 110 it has all of the piece's sway,
// and halfway, at 70, it has half.
constexpr float kStillRadius = 30;
constexpr float kFreeLength = 80;
// A piece lags by the way its wearer covers in this time. At 720 units a second that is 48, the
// most allowed.
constexpr float kTrailSeconds = 4.f / 60;
constexpr float kLongestTrail = 48;

constexpr auto kGridIndices = [] {
    std::array<int, std::size_t{kGrid - 1} * (kGrid - 1) * 6> indices{};
    std::size_t next = 0;
    for (int row = 0; row + 1 < kGrid; ++row) {
        for (int column = 0; column + 1 < kGrid; ++column) {
            // Two triangles that share the cell's diagonal. The first cell gives 0, 1, 7 and 1, 8,
            // 7.
            for (const int step : {0, 1, kGrid, 1, kGrid + 1, kGrid}) {
                indices[next++] = row * kGrid + column + step;
            }
        }
    }
    return indices;
}();
}  // namespace

Puppet::Puppet(const Look& source, const Pose& pose, const Air& weather, bool armed)
    : look(source), air(weather) {
    const Rig rig(look, pose);
    head = rig.head;
    const auto addArm = [&](const Rig::Arm& arm, Color shade) {
        Add(look[Look::Upper], arm.upper, shade);
        Add(look[Look::Lower], arm.lower, shade);
        Add(look[Look::Sleeve], arm.upper, shade);
        Add(look[Look::Pad], arm.shoulder, shade);
    };
    const auto addLeg = [&](const Rig::Leg& leg, Color shade) {
        Add(look[Look::Upper], leg.upper, shade);
        Add(look[Look::Lower], leg.lower, shade);
        // The narrowing stands on the right, so it acts across the leg's own width whichever way
        // the thigh points.
        Add(look[Look::Pants], leg.upper * Affine::Scaling({0.9f, 1}), shade);
        Add(look[Look::Greave], leg.ankle, shade);
        Add(look[Look::Boot], leg.foot, shade);
    };
    const auto addHead = [&] {
        Add(look[Look::Head], head);
        Add(look.FaceFor(pose.eyes), head);
        Add(look[Look::Hair], head);
    };

    Add(look[Look::Halo], rig.neck * Affine::Translation(kHaloCentre));
    Add(look[Look::Back], look[Look::Back].sway > 0 ? rig.cloth : rig.neck);
    // Scales about the crown, so that a crest of any size stays rooted there. At size 2, a point
    // 10 above the crown moves to 20 above it.
    Add(look[Look::Crest],
        head * Affine::Trs(kCrown, 0, Vec2(look.crestSize)) * Affine::Translation(-kCrown));
    addArm(rig.frontArm, kFarSide);
    if (armed) Add(look[Look::Weapon], rig.weapon);
    // The glove follows the weapon so that the fingers close over the grip.
    Add(look[Look::Glove], rig.frontArm.hand);
    addLeg(rig.frontLeg, kFarSide);
    addLeg(rig.backLeg, Colors::kWhite);
    Add(look[Look::Pelvis], rig.hip);
    Add(look[Look::Torso], rig.chest);
    Add(look[Look::Belt], rig.hip);
    Add(look[Look::Collar], rig.neck);
    // The head is added once, either before the near arm, which then covers it, or after.
    if (!look.build.headInFront) addHead();
    addArm(rig.backArm, Colors::kWhite);
    Add(look[Look::Glove], rig.backArm.hand);
    if (look.build.headInFront) addHead();
}

// Skips a piece that the look lacks, so callers need not ask. The piece's address is kept, so
// never pass a temporary.
void Puppet::Add(const Piece& piece, const Affine& frame, Color shade) {
    if (!piece) return;
    // Beating narrows the piece along its own x, between full width and 1 - beat: with a beat of
    // 0.2, from 1 to 0.8 and back.
    const float span = 1 - piece.beat * (0.5f + 0.5f * std::sin(air.time * 4));
    parts.push_back({&piece, frame * Affine::Trs({}, piece.spin * air.time, {span, 1}), shade});
}

void Puppet::Draw(Painter& painter) const {
    {
        // The scope ends before the plain pieces are drawn, so that the shift moves the silhouette
        // alone. What sticks out behind the pieces is the rim.
        const Painter::Scope scope(painter);
        painter.Transform(Affine::Translation(kRimShift));
        DrawSilhouette(painter, LightOf(look.glow));
    }
    DrawPlain(painter);
    if (!look[Look::Face]) return;

    static const Art kGlow("effects/glow");
    const Painter::Scope scope(painter);
    painter.Transform(head);
    painter.SetBlend(Blend::Add);
    painter.Draw(kGlow, kEyeGlow, look.glow.WithAlpha(0.36f + 0.06f * std::sin(air.time * 5)));
}

void Puppet::DrawPlain(Painter& painter) const {
    for (const Part& part : parts) DrawPart(painter, part, part.piece->art, part.shade);
}

void Puppet::DrawGrey(Painter& painter) const {
    for (const Part& part : parts) DrawPart(painter, part, part.piece->art.Grey(), part.shade);
}

void Puppet::DrawSilhouette(Painter& painter, Color color) const {
    for (const Part& part : parts) DrawPart(painter, part, part.piece->silhouette, color);
}

Rect Puppet::Bounds() const {
    // Starting from a small box at the head gives a usable result even when there are no parts.
    Rect all = Rect::Around(head.origin, {1, 1});
    for (const Part& part : parts) all = all.Union(part.frame.Bounds(part.piece->art.Bounds()));
    return all;
}

void Puppet::DrawPart(Painter& painter, const Part& part, Art art, Color color) const {
    // A swaying piece gets no transform here, since its frame is worked into the mesh's points.
    if (part.piece->sway > 0) {
        DrawSwaying(painter, part, art, color);
        return;
    }
    const Painter::Scope scope(painter);
    painter.Transform(part.frame);
    painter.Draw(art, color);
}

void Puppet::DrawSwaying(Painter& painter, const Part& part, Art art, Color color) const {
    const Rect box = art.Bounds();
    // Cloth trails against the motion. The inverse brings that from rig space into the piece's own
    // space, where the grid is bent.
    Vec2 trail = part.frame.Inverse().ApplyToVector(-air.drift * kTrailSeconds);
    trail = Normalized(trail) * std::min(glm::length(trail), kLongestTrail);
    // A strong wind adds a quick ripple to the slow wave, so a change of wind never jumps the
    // phase.
    const float gale = std::max(air.wind - 1, 0.f);

    std::array<Vertex, std::size_t{kGrid} * kGrid> grid;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const Vec2 uv = Vec2(i % kGrid, i / kGrid) / (kGrid - 1.f);
        const Vec2 rest = box.Min() + box.Size() * uv;
        const float radius = glm::length(rest);
        const float freedom = part.piece->sway * Clamp01((radius - kStillRadius) / kFreeLength);
        // The radius in the phase makes the waves run outwards from the pivot. At a wind of 3 the
        // slow wave has a height of 8 and the ripple one of 6.
        const float wave = 8 * std::min(air.wind, 1.f) * std::sin(air.time * 5 - radius * 0.04f) +
                           3 * gale * std::sin(air.time * 24 - radius * 0.07f);
        const Vec2 across = Normalized({-rest.y, rest.x});
        // Each bent point is put back at its old distance from the pivot, so cloth swings without
        // growing longer.
        Vec2 at = part.frame.Apply(Normalized(rest + (trail + across * wave) * freedom) * radius);
        // Cloth gathers on the ground rather than passing through it.
        if (at.y > 0) at.y *= 0.15f;
        grid[i] = {at, uv, color};
    }
    painter.DrawMesh(art, box.Size() * look.size * look.build.headScale, grid, kGridIndices);
}
