#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/screens/form_tutorial_in_game.h"

namespace {

constexpr Vec2 kCanvas{1280, 720};

struct Control {
    Vec2 centre;
    float across;

    Rect Box() const { return Rect::Around(centre, {across, across}); }
};

// The fight's controls as a wide screen lays them out: the stick, the row of small buttons, and
// the cluster around the fist in the corner.
const std::vector<Control> kControls = {
    {{135, 595}, 250}, {{762, 655}, 86},  {{855, 655}, 86},  {{947, 655}, 86},
    {{1047, 650}, 90}, {{1058, 540}, 90}, {{1143, 475}, 90}, {{1177, 620}, 150},
};

Rect Grown(const Rect& box, float x, float y) {
    return {box.x - x, box.y - y, box.w + 2 * x, box.h + 2 * y};
}

/// Every other control with the key letter above it and the cost below it, and the target's own
/// letter and cost.
std::vector<Rect> ObstaclesAround(size_t target) {
    std::vector<Rect> obstacles;
    for (size_t i = 0; i < kControls.size(); ++i) {
        if (i != target) obstacles.push_back(Grown(kControls[i].Box(), 0, 16));
    }
    const Rect own = kControls[target].Box();
    obstacles.push_back(Grown({own.Centre().x, own.y, 0, 0}, own.w * 0.4f, 16));
    obstacles.push_back(Grown({own.Centre().x, own.y + own.h, 0, 0}, own.w * 0.3f, 16));
    return obstacles;
}

TEST(TutorialHand, PointsAtEveryButtonWithoutCoveringALabelOrLeavingTheScreen) {
    for (size_t target = 1; target < kControls.size(); ++target) {
        SCOPED_TRACE("button " + std::to_string(target));
        const Control& control = kControls[target];
        const float ring = control.across * 0.58f;
        const std::vector<Rect> obstacles = ObstaclesAround(target);
        const HandWay way = FindHandWay(control.centre, ring, obstacles, kCanvas);

        EXPECT_GE(way.Clearance(control.centre, obstacles), 0);
        EXPECT_TRUE(Rect({0, 0, kCanvas.x, kCanvas.y}).Contains(way.Reach(control.centre).end));
        // Near enough to be read as pointing at this button and no other.
        EXPECT_LE(way.tip, ring + 44);
    }
}

TEST(TutorialHand, TurnsAwayFromTheEdgeThatItWouldLeave) {
    // Nothing in the way, but the first choice, up and to the left, would leave the screen.
    const Vec2 nearTheCorner{60, 600};
    const HandWay way = FindHandWay(nearTheCorner, 50, {}, kCanvas);
    EXPECT_GT(way.turn, 0);
    EXPECT_TRUE(Rect({0, 0, kCanvas.x, kCanvas.y}).Contains(way.Reach(nearTheCorner).end));
}

}  // namespace
