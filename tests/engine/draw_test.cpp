/*
 * Draws real frames offscreen and reads the pixels back, to check both what is seen and how little
 * work it took. The Drawing fixture holds a window and its Renderer: a test builds objects from
 * XML or paints with the Painter that BeginFrame returns, then looks at ReadPixels, Shows or
 * Statistics. Pictures that share a page are gathered and sent together, which is why several
 * tests count draw calls, and why a texture dropped in mid-frame needs care. The other tests need
 * no drawing: they check the arithmetic of views and page room, palettes, SVG linting and bitmap
 * sizes.
 */
#include <optional>

#include <SDL_image.h>

#include "engine/anim/look.h"
#include "engine/anim/portrait.h"
#include "engine/assets/assets.h"
#include "engine/draw/art_cache.h"
#include "engine/draw/effect.h"
#include "engine/draw/line.h"
#include "engine/draw/particles.h"
#include "engine/draw/renderer.h"
#include "engine/draw/svg_lint.h"
#include "engine/scene/blueprint.h"
#include "platform/window.h"
#include "support/world_test.h"

namespace {
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Draws for real, offscreen.
class Drawing : public WorldTest {
protected:
    static GameObject& Build(std::string_view xml) {
        return Blueprint::FromText(xml).Instantiate();
    }

    // Draws the world as it stands without stepping it, so a test must call Steps or Wait itself
    // to let anything move.
    Pixels Frame() {
        renderer.BeginFrame();
        renderer.DrawWorld();
        return renderer.ReadPixels();
    }

    /// Whether the world shows that colour at that point.
    bool Shows(Vec2 point, Color wanted) {
        // The point is placed by a view as high as a field of view of 60 shows, centred on the
        // origin, so the answer holds only while the world is drawn with that same view.
        const View view{.height = Camera::HeightAt(60)};
        const Vec2 pixel = view.Onto({0, 0, kSize.x, kSize.y}).Apply(point);
        return Near(Frame().At(ToInt(pixel.x), ToInt(pixel.y)), wanted);
    }

    // The differences of the three channels are added up and alpha is left out. A total of 0.04 is
    // about 10 steps of 255, which leaves room for rounding but not for another colour.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.04f;
    }

    static constexpr glm::ivec2 kSize{336, 144};
    // Must stay declared before the renderer, which is built on its device and has to be destroyed
    // before it.
    Window window{kSize, Window::Form::Offscreen};
    Renderer renderer{window.Device()};
};

TEST_F(Drawing, WhiteArtOnWhiteHasNoFringe) {
    Painter& painter = renderer.BeginFrame();
    painter.Fill(painter.VisibleArea(), Colors::kWhite);
    // The uneven place and size make filtering blend the edges, where dark colour hidden under
    // transparent pixels would show as grey.
    painter.Draw(Art("effects/spark"), Rect{10.3f, 10.3f, 101, 101});
    const Texture cached = painter.RenderToTexture(
        64, 64, [](Painter& inner) { inner.Draw(Art("effects/glow"), Rect{0, 0, 64, 64}); });
    painter.Draw(cached, {150, 10, 100, 100});
    // The smallest byte of the whole frame, alpha included, may fall short of 255 by only 2, so
    // one fringed pixel is enough to fail.
    EXPECT_GE(std::ranges::min(renderer.ReadPixels().rgba), 253);
}

TEST_F(Drawing, ASilhouetteBustIsSolidBlackWhereTheHeroIs) {
    const auto paint = [this](bool silhouette) {
        Painter& painter = renderer.BeginFrame();
        painter.Fill(painter.VisibleArea(), Colors::kWhite);
        Portrait::DrawBust(painter, {144, 144}, Look::Named("0"),
                           {.backdrop = false, .silhouette = silhouette});
        return renderer.ReadPixels();
    };
    const auto count = [](const Pixels& pixels, auto&& holds) {
        int found = 0;
        for (int y = 0; y < 144; ++y) {
            for (int x = 0; x < 144; ++x) found += holds(pixels.At(x, y)) ? 1 : 0;
        }
        return found;
    };
    const auto black = [](Color c) { return c.r + c.g + c.b < 0.02f; };
    // Only black over white and the blends of its edges: no colour of the hero shows through.
    const auto coloured = [](Color c) {
        // The strongest channel less the weakest is 0 for every grey, so blends of black and white
        // do not count as coloured.
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.04f;
    };
    const Pixels silhouette = paint(true);
    // An eighth of the square is 2592 pixels. Without this check an empty picture would pass the
    // next one, which only asks that no colour be found.
    EXPECT_GT(count(silhouette, black), 144 * 144 / 8);
    EXPECT_EQ(count(silhouette, coloured), 0);
    EXPECT_GT(count(paint(false), coloured), 144 * 144 / 8) << "the hero himself has colours";
}

TEST_F(Drawing, AScaleTweenRasterisesOnlyAFewSizes) {
    for (int pass = 0; pass < 2; ++pass) {
        // Sizes 30, 35 and so on up to 475 make 90 different ones, gone through twice. Rasterising
        // each size afresh would count far more than the nine allowed below.
        for (float size = 30; size < 480; size += 5) {
            renderer.BeginFrame().Draw(Art("effects/spark"), Rect{0, 0, size, size});
        }
    }
    EXPECT_LE(renderer.Statistics().rasterised, 9);
    // At four bytes a pixel this is 902500, so the largest size must have been rasterised at least
    // that big, and the saving cannot come from stretching a small picture.
    EXPECT_GE(renderer.Statistics().cachedBytes, 475U * 475 * 4) << "it was enlarged";
}

TEST_F(Drawing, ARehearsedFrameIsTheSameAndRasterisesNothingTwice) {
    // The kept texture is handed in from outside, so the frame painted after a rehearsal uses the
    // one that the rehearsal made.
    const auto paint = [](Renderer& on, std::optional<Texture>& kept) {
        Painter& painter = on.BeginFrame();
        painter.Draw(Art("ui/backdrop"), Rect{0, 0, 336, 144});
        painter.Draw(Art("effects/glow"), Rect{10, 10, 60, 60});
        painter.Draw(Art("effects/glow"), Rect{80, 10, 61, 61});
        painter.Draw(Art("effects/spark").Grey(), Rect{150, 10, 50, 50});
        // Noted, then wanted at once at the same size by what is kept below.
        painter.Draw(Art("effects/spark"), Rect{290, 10, 32, 32});
        // Made once and kept, so it must be drawn for real even while rehearsing.
        if (!kept) {
            kept = painter.RenderToTexture(32, 32, [](Painter& inner) {
                inner.Draw(Art("effects/spark"), Rect{0, 0, 32, 32});
            });
        }
        painter.Draw(*kept, {220, 10, 60, 60});
    };
    std::optional<Texture> plainKept;
    paint(renderer, plainKept);
    const Pixels plain = renderer.ReadPixels();

    Renderer rehearsing{window.Device()};
    std::optional<Texture> kept;
    rehearsing.Rehearse([&] { paint(rehearsing, kept); });
    EXPECT_EQ(rehearsing.Statistics().drawCalls, 1) << "only what is kept is drawn";
    paint(rehearsing, kept);
    EXPECT_EQ(rehearsing.ReadPixels().rgba, plain.rgba);
    // One renderer painted the frame once, the other rehearsed it and then painted it. Equal
    // counts mean the rehearsal made the same pictures and the real frame found them ready.
    EXPECT_EQ(rehearsing.Statistics().rasterised, renderer.Statistics().rasterised);
}

TEST_F(Drawing, SmallPicturesGoTogetherAndKeepTheirOwnEdges) {
    // The box is 16 pixels at any size, so a large one shows what filtering reads at its border.
    const auto paint = [this] {
        Painter& painter = renderer.BeginFrame();
        painter.Fill(painter.VisibleArea(), Colors::kInk);
        painter.Draw(Art("effects/glow"), Rect{0, 0, 60, 60});
        painter.Draw(Art("effects/box"), Rect{70, 10, 100, 100}, kRed);
        painter.Draw(Art("effects/spark"), Rect{180, 10, 50, 50});
        painter.Draw(Art("effects/disc"), Rect{240, 10, 40, 40}, kGreen);
        painter.Draw(Art("effects/box"), Rect{290, 10, 30, 120}, kBlue);
        return renderer.ReadPixels();
    };
    const Pixels first = paint();
    EXPECT_EQ(renderer.Statistics().drawCalls, 2) << "the fill, then every picture at once";
    for (const auto& [area, color] :
         {std::pair{Rect{70, 10, 100, 100}, kRed}, {Rect{290, 10, 30, 120}, kBlue}}) {
        // The last pixel inside lies one short of the far corner. Corners and centre must all have
        // the full colour, so a border that fades or takes in a neighbour on the page is caught.
        const Vec2 last = area.Max() - Vec2{1, 1};
        for (const Vec2 at : {area.Min(), last, Vec2{area.x, last.y}, area.Centre()}) {
            EXPECT_TRUE(Near(first.At(ToInt(at.x), ToInt(at.y)), color)) << at.x << ", " << at.y;
        }
        // One pixel beyond the right side the background must be untouched.
        EXPECT_TRUE(Near(first.At(ToInt(last.x) + 1, ToInt(area.Centre().y)), Colors::kInk));
    }
    // By now the pictures are all in the cache, and drawing from there must give the same bytes as
    // the first time.
    EXPECT_EQ(paint().rgba, first.rgba);
}

TEST_F(Drawing, ACaptionDroppedInMidFrameStillShowsWhereItWasDrawn) {
    Painter& painter = renderer.BeginFrame();
    const auto solid = [&painter](Color color) {
        const auto byte = [](float channel) { return RoundToInt<std::uint8_t>(channel * 255); };
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 8 * 8; ++i)
            rgba.insert(rgba.end(), {byte(color.r), byte(color.g), byte(color.b), 255});
        return painter.MakeTexture(8, 8, rgba.data());
    };
    painter.Fill(painter.VisibleArea(), Colors::kInk);
    std::optional<Texture> first = solid(kRed);
    const Texture second = solid(kBlue);
    painter.Draw(*first, {10, 10, 40, 40});
    painter.Draw(second, {60, 10, 40, 40});
    // Its room on the page is free now, but what was drawn from it has not gone to the device.
    first.reset();
    // This one may be given the room just freed. If its pixels went in before the waiting draws
    // were sent, the first square would come out green instead of red.
    const Texture third = solid(kGreen);
    painter.Draw(third, {110, 10, 40, 40});
    const Pixels pixels = renderer.ReadPixels();
    EXPECT_EQ(renderer.Statistics().drawCalls, 2) << "the fill, then the captions at once";
    // The squares are 40 wide and start at 10, 60 and 110, so these are their middles.
    for (const auto& [x, color] : {std::pair{30, kRed}, {80, kBlue}, {130, kGreen}}) {
        EXPECT_TRUE(Near(pixels.At(x, 30), color)) << x;
    }
}

TEST_F(Drawing, ACaptionMadeAfterItsPageWasDrawnJoinsItOnceTheFrameIsDone) {
    const auto solid = [](Painter& painter, Color color) {
        const auto byte = [](float channel) { return RoundToInt<std::uint8_t>(channel * 255); };
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 8 * 8; ++i)
            rgba.insert(rgba.end(), {byte(color.r), byte(color.g), byte(color.b), 255});
        return painter.MakeTexture(8, 8, rgba.data());
    };
    const auto shows = [](const Pixels& pixels, const std::vector<std::pair<int, Color>>& wanted) {
        for (const auto& [x, color] : wanted) {
            if (!Near(pixels.At(x, 30), color)) return false;
        }
        return true;
    };
    Painter& painter = renderer.BeginFrame();
    const Texture red = solid(painter, kRed);
    painter.Fill(painter.VisibleArea(), Colors::kInk);
    painter.Draw(red, {10, 10, 40, 40});
    // The fill sends the red caption's draw to the device before the next captions are made.
    painter.Fill({0, 0, 1, 1}, Colors::kInk);
    std::optional<Texture> dropped = solid(painter, kGreen);
    const Texture blue = solid(painter, kBlue);
    painter.Draw(*dropped, {60, 10, 40, 40});
    painter.Draw(blue, {110, 10, 40, 40});
    EXPECT_TRUE(shows(renderer.ReadPixels(), {{30, kRed}, {80, kGreen}, {130, kBlue}}));
    dropped.reset();

    // Moved onto the page since, the blue caption draws with the red one, from its new place.
    for (int frame = 0; frame < 2; ++frame) {
        // The green caption is gone, so its old place at 80 must now show the bare background. The
        // second frame checks that the blue one, once moved, stays put.
        Painter& again = renderer.BeginFrame();
        again.Fill(again.VisibleArea(), Colors::kInk);
        again.Draw(red, {10, 10, 40, 40});
        again.Draw(blue, {110, 10, 40, 40});
        const Pixels pixels = renderer.ReadPixels();
        EXPECT_EQ(renderer.Statistics().drawCalls, 2) << "the fill, then both captions at once";
        EXPECT_TRUE(shows(pixels, {{30, kRed}, {80, Colors::kInk}, {130, kBlue}})) << frame;
    }
}

TEST(PageRoom, FreedRoomJoinsAndServesOtherSizes) {
    // Two columns of 32 pixels: rows of four cells of 8, eight rows in each column.
    PageRoom room(64, 64, 32);
    // Two columns of eight rows of four cells make the 64 expected below. Place gives nothing once
    // the page is full, which ends the loop.
    std::vector<TextureData::Cell> cells;
    while (const auto cell = room.Place(8, 8)) cells.push_back(*cell);
    ASSERT_EQ(cells.size(), 64U);
    EXPECT_FALSE(room.Place(4, 4)) << "full";

    // Two cells side by side, once free, hold one twice as wide.
    room.Free(cells[1]);
    room.Free(cells[2]);
    const auto wide = room.Place(16, 8);
    ASSERT_TRUE(wide);
    // The joined room starts where the left cell did. Every other cell is still taken, so a second
    // piece of this width finds no place.
    EXPECT_EQ(wide->x, cells[1].x);
    EXPECT_EQ(wide->y, cells[1].y);
    EXPECT_FALSE(room.Place(16, 8));

    // Emptied rows give back their height, in each column.
    room.Free(*wide);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells 1 and 2 were freed above and their room went back with the wide piece, so freeing
        // them here would give it back twice.
        if (i != 1 && i != 2) room.Free(cells[i]);
    }
    // A piece 60 high fits only if all eight rows of a column have joined again into 64. At 30
    // wide, one fills each column of 32, and the third must be refused.
    const auto left = room.Place(30, 60);
    const auto right = room.Place(30, 60);
    ASSERT_TRUE(left && right);
    EXPECT_NE(left->x, right->x);
    EXPECT_FALSE(room.Place(30, 60));
}

TEST_F(Drawing, OrderBeatsTheTreeAndTonesComeFromAbove) {
    // The green disc comes first in the tree, but its order of 1 puts it on top. It reaches 1 from
    // the centre and the red one 3, so a point at 2 shows red.
    auto& root = Build(R"(<effect bright="#00FF00">
        <sprite art="effects/disc" color="bright" size="2" order="1"/>
        <sprite art="effects/disc" color="#FF0000" size="6"/></effect>)");
    EXPECT_TRUE(Shows({0, 0}, kGreen));
    EXPECT_TRUE(Shows({2, 0}, kRed));
    // The sprite itself is left alone: its colour is the name "bright", so it follows the effect
    // above it when that changes.
    root.GetComponent<Effect>()->SetGlow(kBlue);
    EXPECT_TRUE(Shows({0, 0}, kBlue));
}

TEST_F(Drawing, ALineFollowsItsPointsInEitherSpace) {
    // Turned by 180 about (0, 2), the point at 6 lands at (-6, 2), so the line covers -5 and ends
    // before -7.
    auto& line = *Build(R"(<line position="0 2" rotation="180" width="2">
        <strand color="#FF0000"/></line>)")
                      .GetComponent<Line>();
    line.SetPoint(1, {6, 0});
    EXPECT_TRUE(Shows({-5, 2}, kRed));
    EXPECT_TRUE(Shows({-7, 2}, Colors::kInk));
    line.useWorldSpace = true;
    // In world space the same points are taken as they stand, from the origin to (6, 0), whatever
    // the object's own place and turn.
    EXPECT_TRUE(Shows({5, 0}, kRed));
    // A width below zero must draw nothing, not a strip turned inside out.
    line.SetWidth(-0.2f);
    EXPECT_TRUE(Shows({5, 0}, Colors::kInk));
}

TEST_F(Drawing, WorldParticlesStayBehindAndOutliveAStop) {
    auto& emitter = Build(R"(<particles art="effects/disc" color="#FF0000" rate="10" life="0.5"
                                        size="1" world="true"/>)");
    // Particles live 0.5 s. Those let go at the origin are at most 0.4 s old when first looked
    // for, so they must still show there although the emitter has moved to 3.
    Wait(0.2f);
    emitter.localPosition = {3, 0};
    Wait(0.2f);
    EXPECT_TRUE(Shows({0, 0}, kRed));
    // Stopping ends the supply but not the particles already out. The last is let go by 0.4 s and
    // gone by 0.9 s, so it shows at 0.6 s and not at 1 s.
    emitter.GetComponent<Particles>()->Stop();
    Wait(0.2f);
    EXPECT_TRUE(Shows({3, 0}, kRed));
    Wait(0.4f);
    EXPECT_TRUE(Shows({3, 0}, Colors::kInk));
}

TEST_F(Drawing, DrawingChangesNothing) {
    Blueprint::Load("effects/shapes/orb_storm").Instantiate();
    Steps(10);
    // This must equal the first value after Seed(1) below, which holds only if the world started
    // from that seed and neither the effect's ten steps nor the two frames drew from this
    // generator.
    const float next = Random::Value();
    Random::Seed(1);
    EXPECT_EQ(Frame().rgba, Frame().rgba);
    EXPECT_EQ(Random::Value(), next);
}

TEST_F(Drawing, ArenasCoverEveryViewAndNeverRasteriseInMidFight) {
    auto& camera = *Build("<camera/>").GetComponent<Camera>();
    // Pure green lies behind everything, so wherever an arena leaves a gap the green shows
    // through.
    Build(R"(<parallax share="0" order="-999"><gradient at="0" color="#00FF00"/></parallax>)");
    for (const std::string& file : Assets::List("arenas", ".xml")) {
        auto& arena = Blueprint::Load(file.substr(0, file.rfind('.'))).Instantiate();
        Frame();
        // Read after one frame, which has brought in the arena's pictures. The total must stay the
        // same through every view and corner below, since a rise would mean rasterising during a
        // fight.
        const std::size_t loaded = renderer.Statistics().cachedBytes;
        // The widest least width shows as much height here as the fight's view does on 4:3.
        for (const auto [fov, leastWidth] : {std::pair{30.f, 0.f}, {60.f, 0.f}, {60.f, 40.f}}) {
            for (const Vec2 corner : {Vec2{-18, -5.5f}, {18, -5.5f}, {-18, 7}, {18, 7}}) {
                camera.fieldOfView = fov;
                camera.leastWidth = leastWidth;
                camera.Object().localPosition = corner;
                const Pixels pixels = Frame();
                for (int y = 0; y < kSize.y; ++y) {
                    // Both outer columns and the middle one are read in every row, since an arena
                    // that is too narrow gives out first at the sides.
                    for (const int x : {0, kSize.x / 2, kSize.x - 1}) {
                        const Color seen = pixels.At(x, y);
                        // Only a nearly pure green counts, so greens in the arena's own art that
                        // hold some red or blue do not.
                        ASSERT_FALSE(seen.g > 0.5f && seen.r + seen.b < 0.2f)
                            << file << " has a hole";
                    }
                }
            }
        }
        EXPECT_EQ(renderer.Statistics().cachedBytes, loaded) << file;
        // Hidden so that it cannot cover a hole in the arena that follows.
        arena.SetActive(false);
    }
}

TEST(View, ANarrowAreaSeesMoreHeightToShowTheLeastWidth) {
    struct Case {
        float areaWidth;
        float shownHeight;
    };
    // The area is 400 high. At 800 wide, 40 pixels to a unit shows exactly 10 by 20. At 400 wide,
    // fitting 20 units leaves 20 pixels to each, so the height seen grows to 400 / 20 = 20.
    const View view{.height = 10, .width = 20};
    for (const auto [areaWidth, shownHeight] :
         {Case{1600, 10}, {800, 10}, {400, 20}, {300, 80.f / 3}}) {
        const Rect area{0, 0, areaWidth, 400};
        EXPECT_NEAR(view.HeightIn(area), shownHeight, 0.001f) << areaWidth;
        // The top of the shown height must meet the area's upper edge, and the left end of the
        // least width, at -10, must not fall outside it.
        const Vec2 top = view.Onto(area).Apply({0, shownHeight / 2});
        EXPECT_NEAR(top.y, 0, 0.01f) << areaWidth;
        EXPECT_GE(view.Onto(area).Apply({-10, 0}).x, -0.01f) << areaWidth;
    }
}

TEST_F(Drawing, EveryFieldOfViewKeepsItsShareOfTheLeastWidth) {
    auto& camera = *Build(R"(<camera leastWidth="22"/>)").GetComponent<Camera>();
    for (const float fov : {30.f, 45.f, 60.f}) {
        camera.fieldOfView = fov;
        const View view = camera.CurrentView();
        // The least width of 22 is meant for a field of view of 60. A narrower field shrinks width
        // and height alike, so their ratio stays the same.
        EXPECT_NEAR(view.width / view.height, 22 / Camera::HeightAt(60), 0.0001f) << fov;
    }
}

TEST(Palette, ReplacesInOnePass) {
    // The first swap yields the very colour the second one looks for. Done in one pass, it is not
    // turned on into red, while the #22aa22 already in the text is, whatever its case.
    const Palette palette = Palette().Swap(0x111111, Color::Hex(0x22AA22)).Swap(0x22AA22, kRed);
    EXPECT_EQ(palette.ApplyTo("#111111 #22aa22 url(#f) #11"), "#22AA22 #FF0000 url(#f) #11");
}

TEST(SvgLint, RefusesWhatTheRasteriserDrops) {
    // The body begins on the second line, after the break that follows the svg tag, hence the 2
    // expected in each complaint.
    const auto lint = [](std::string body) {
        return LintSvg("a.svg", "<svg viewBox='0 0 1 1'>\n" + body + "</svg>");
    };
    EXPECT_TRUE(
        lint("<linearGradient id='g' x2='100%'/><path fill='url(#g)' stroke='#123'/>").empty());
    for (const char* body : {"<use/>", "<text/>", "<g mask='url(#m)'/>", "<path fill='red'/>",
                             "<path fill='rgba(0,0,0,1)'/>", "<path fill='url(#none)'/>",
                             "<linearGradient x2='1'/>", "<path"}) {
        const auto problems = lint(body);
        // Each body holds a single slip and must give a single complaint. Asserted, since the next
        // line reads the first entry.
        ASSERT_EQ(problems.size(), 1U) << body;
        EXPECT_TRUE(problems[0].starts_with("a.svg:2: ")) << problems[0];
    }
}
}  // namespace

TEST(Art, ABitmapHasTheSizeOfItsPixels) {
    for (const std::string name : {"flags/fr.png", "flags/jp.png"}) {
        // The pointer frees the surface by SDL_FreeSurface on every way out, including a failed
        // assertion.
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> decoded(
            IMG_Load(Assets::Path("generated/" + name).c_str()), SDL_FreeSurface);
        ASSERT_TRUE(decoded) << name;
        // SDL_image decodes the file on its own, so the size is measured against the pixels
        // themselves.
        EXPECT_EQ(Art(name).Bounds().Size(), Vec2(decoded->w, decoded->h)) << name;
    }
}
