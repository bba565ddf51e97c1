/*
 * Turns a course of points into a textured ribbon. DrawAlong throbs the widths, has Ribs set
 * cross-sections along the course, and has Skin join them with quads once for each coat. Strand
 * takes its course from the Line above it, while Trail builds one at each draw from the places
 * that its wake recorded. Weave, kinks, throb and scroll follow from Age(), so the mesh is made
 * anew each time.
 */
#include "engine/draw/strand.h"

#include "engine/draw/line.h"
#include "engine/scene/binder.h"

REGISTER_ELEMENT("strand", Strand);
REGISTER_ELEMENT("trail", Trail);

namespace {
constexpr float kRibSpacing = 0.22f;
constexpr float kKinkSpacing = 0.5f;
constexpr int kMostRibs = 160;
constexpr float kKinksPerSecond = 20;
constexpr float kThrobsPerSecond = 11;
/// World units over which a swerve sets in, so that the strand stays on its ends.
constexpr float kSwerveRamp = 1.2f;
constexpr float kShortest = 0.01f;

/// Rises like a shoulder from 0 to 1 over `span`.
float Shoulder(float distance, float span) {
    // No span means no ramp, and leaves before the division. Otherwise the rise is steep first:
    // halfway along the span it has reached 0.75.
    if (span <= 0) return 1;
    const float left = 1 - Clamp01(distance / span);
    return 1 - left * left;
}

Vec2 LeftOf(Vec2 along) {
    return Normalized({-along.y, along.x});
}
}  // namespace

void Strand::Bind(Binder& layout) {
    if (!Object().GetComponentInParent<Line>()) layout.Fail("a strand belongs in a line");
    BindPaint(layout);
}

// Kept apart from Bind so that a Trail, which needs no Line above it, reads the same settings.
void Strand::BindPaint(Binder& layout) {
    Visual::Bind(layout);
    if (!GetArt()) SetArt(Art("effects/beam"));
    if (layout.Value("tile", tile)) layout.Value("scroll", scroll);
    layout.Value("taper", taper);
    layout.Value("wave", wave);
    layout.Value("waveSpeed", waveSpeed);
    layout.Value("phase", phase);
    layout.Value("jitter", jitter);
    layout.Value("throb", throb);
}

void Strand::Draw(Painter& painter) {
    const Line& line = *Object().GetComponentInParent<Line>();
    DrawAlong(painter, line.LocalPoints(), {line.startWidth, line.endWidth});
}

void Strand::DrawAlong(Painter& painter, const std::vector<Vec2>& course, Vec2 widths) {
    widths = glm::max(widths, 0.f) * (1 + throb * std::sin(2 * kPi * kThrobsPerSecond * Age()));
    const std::vector<Rib> ribs = Ribs(course, widths);
    if (ribs.empty() || widths == Vec2{}) return;
    painter.Transform(kWorldToArt);
    const float widest = std::max(widths.x, widths.y) * coats.front().size;
    // A stretched picture changes little along its length, which need not decide its size.
    const Vec2 artSize{tile > 0 ? tile : widest, widest};
    for (const Coat& coat : coats) {
        const Mesh mesh = Skin(ribs, coat.size, Dip(painter, coat));
        painter.DrawMesh(TonedArt(), artSize, mesh.vertices, mesh.indices);
    }
}

// The sideways offset at one rib, in world units. The weave scales with the width there, but the
// jitter does not. Both set in from the start, and the kink also dies away toward the far end.
float Strand::Swerve(float distance, float length, float width, int rib) const {
    const float weave = std::sin(2 * kPi * ((distance - waveSpeed * Age()) / wave.y + phase));
    // A kink holds for a twentieth of a second and then jumps: at age 0.5, rib 3 rolls with number
    // 10 * 160 + 3 = 1603.
    const float kink = Dice(seed, FloorToInt(Age() * kKinksPerSecond) * kMostRibs + rib).Signed();
    return Shoulder(distance, kSwerveRamp) *
           (wave.x * width * weave + jitter * kink * Shoulder(length - distance, kSwerveRamp));
}

std::vector<Strand::Rib> Strand::Ribs(const std::vector<Vec2>& course, Vec2 widths) const {
    std::vector<float> reached{0};
    for (std::size_t i = 1; i < course.size(); ++i) {
        reached.push_back(reached.back() + glm::distance(course[i - 1], course[i]));
    }
    const float length = reached.back();
    // A course of one point ends here too, so the code below can divide by the length and read a
    // second point.
    if (length < kShortest) return {};
    const bool isStraight =
        course.size() == 2 && taper == Vec2{} && wave.x == 0 && jitter == 0 && widths.x == widths.y;
    const float spacing = jitter > 0 ? kKinkSpacing : kRibSpacing;
    // With jitter, a length of 3 gives 6 pieces and 7 ribs. Very long strands stop at 160 pieces,
    // which then grow longer.
    const int count = isStraight ? 1 : std::clamp(CeilToInt(length / spacing), 2, kMostRibs);

    std::vector<Rib> ribs;
    std::size_t leg = 1;
    for (int i = 0; i <= count; ++i) {
        const float distance = length * static_cast<float>(i) / static_cast<float>(count);
        while (leg + 1 < course.size() && reached[leg] <= distance) ++leg;
        // How far along its leg the rib lies: with legs of 2 and 3, distance 3.5 falls on the
        // second leg at 0.5.
        const float share = Ratio(distance - reached[leg - 1], reached[leg] - reached[leg - 1]);
        const float swerve =
            Swerve(distance, length, Lerp(widths.x, widths.y, distance / length), i);
        ribs.push_back({Lerp(course[leg - 1], course[leg], share) +
                            LeftOf(course[leg] - course[leg - 1]) * swerve,
                        {},
                        distance});
    }
    // The sides need a second pass, since each is set square to the line between the neighbouring
    // centres, swerve included. An end rib uses itself in place of the neighbour it lacks.
    for (int i = 0; i <= count; ++i) {
        Rib& rib = ribs[i];
        // Each taper is held to half the length, so that on a short strand the two meet in the
        // middle instead of overlapping.
        const float width = Lerp(widths.x, widths.y, rib.distance / length) *
                            Shoulder(rib.distance, std::min(taper.x, length / 2)) *
                            Shoulder(length - rib.distance, std::min(taper.y, length / 2));
        rib.side = LeftOf(ribs[std::min(i + 1, count)].centre - ribs[std::max(i - 1, 0)].centre) *
                   (width / 2);
    }
    return ribs;
}

Mesh Strand::Skin(const std::vector<Rib>& ribs, float size, Color color) const {
    const float span = tile > 0 ? tile : ribs.back().distance;
    // A positive scroll carries the picture toward the end. A stretched picture gets no shift, so
    // it runs once from 0 to 1.
    const float shift = Repeat(phase - scroll * Age() / span, 1) * (tile > 0 ? 1.f : 0.f);
    Mesh mesh;
    for (std::size_t i = 1; i < ribs.size(); ++i) {
        const Rib& from = ribs[i - 1];
        const Rib& to = ribs[i];
        const float u0 = from.distance / span + shift;
        const float u1 = to.distance / span + shift;
        // Textures do not wrap, so a piece is cut wherever the picture begins again.
        for (int repeat = FloorToInt(u0); static_cast<float>(repeat) < u1; ++repeat) {
            const auto whole = static_cast<float>(repeat);
            const auto corner = [&](float u, float v) {
                const float share = Ratio(u - u0, u1 - u0);
                const Vec2 side = Lerp(from.side, to.side, share) * (size * (1 - 2 * v));
                return Vertex{Lerp(from.centre, to.centre, share) + side, {u - whole, v}, color};
            };
            // A piece from u 0.8 to 1.3 becomes two quads, 0.8 to 1 and then 0 to 0.3 of the next
            // repeat.
            const float near = std::max(u0, whole);
            const float far = std::min(u1, whole + 1);
            mesh.AddQuad(corner(near, 0), corner(far, 0), corner(far, 1), corner(near, 1));
        }
    }
    return mesh;
}

void Trail::Bind(Binder& layout) {
    BindPaint(layout);
    layout.Value("seconds", seconds);
    layout.Value("width", width);
}

// Without clearing the wake, a trail shown again could stretch back to where it was last seen.
void Trail::OnEnable() {
    Restart();
    wake.Clear();
}

void Trail::Draw(Painter& painter) {
    // The wake's places are taken into the object's present space at each draw, so the trail stays
    // put in the world while the object moves on.
    const Affine fromWorld = Object().WorldTransform().Inverse();
    std::vector<Vec2> course{{0, 0}};
    for (int step = 1; static_cast<float>(step) * Time::kStep <= seconds; ++step) {
        const Vec2 point =
            fromWorld.Apply(wake.Ago(static_cast<float>(step) * Time::kStep, Object()).origin);
        // Places that nearly coincide are skipped, so an object at rest leaves a single point and
        // nothing is drawn.
        if (glm::distance(point, course.back()) > kShortest) course.push_back(point);
    }
    DrawAlong(painter, course, width);
}
