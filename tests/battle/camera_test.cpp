/*
 * Runs a camera over two bare objects that serve as the fighters, and checks where it comes to
 * rest, how wide it sees and how it shakes. A test places the pair, waits for the easing to finish
 * and compares the camera's position with a point worked out by hand. Follow, jitter and swing act
 * on the same camera, so the later tests move the pair while a shake is under way.
 */
#include "engine/draw/camera.h"
#include "battle/camera_controller.h"
#include "engine/scene/blueprint.h"
#include "support/world_test.h"

namespace {

constexpr float kGround = -4.4f, kLift = 2.45f;
const Vec2 kLens{0, -1.7f};

class FightCamera : public WorldTest {
protected:
    FightCamera() {
        camera.target1 = GameObject::Create();
        camera.target2 = GameObject::Create();
    }

    void Place(float heroX, float foeX) {
        camera.target1->localPosition = {heroX, kGround};
        camera.target2->localPosition = {foeX, kGround};
    }

    void Settle(float heroX, float foeX) {
        Place(heroX, foeX);
        // Six seconds let the easing end, so that the results can be compared to a hundredth of a
        // unit.
        Wait(6);
    }

    Vec2 At() const { return camera.Object().Position(); }

    CameraController& camera = Blueprint::FromText(R"(<camera class="CameraController"/>)")
                                   .Instantiate<CameraController>();
    Camera& lens = *camera.GetComponent<Camera>();
};

TEST_F(FightCamera, KeepsItsLimitsOnlyWhileTheFightersAreApart) {
    Settle(12, 16);
    EXPECT_NEAR(lens.fieldOfView, 45, 0.01f);
    EXPECT_NEAR(glm::distance(At(), Vec2{14, kGround + kLift}), 0, 0.01f);

    Settle(6, 16);
    EXPECT_NEAR(lens.fieldOfView, 60, 0.01f);
    // The middle of 6 and 16 is 11, but with the pair ten apart the limits hold the camera at x 9
    // and height 0. The pair four apart rests at its true middle, 14.
    EXPECT_NEAR(glm::distance(At(), Vec2{9, 0}), 0, 0.01f);
    EXPECT_EQ(lens.CurrentView().centre, At() + kLens);

    camera.ShowCamera(TypeTarget::Target2);
    camera.isZoomIn = true;
    Wait(6);
    EXPECT_NEAR(lens.fieldOfView, 30, 0.01f);
    EXPECT_NEAR(glm::distance(At(), Vec2{16, kGround + kLift}), 0, 0.01f);
}

TEST_F(FightCamera, ACloseUpOfBothOrOfAFlyingFighterZoomsAsFarAsAnyOther) {
    Settle(-4, 4);
    camera.isZoomIn = true;
    Wait(6);
    EXPECT_NEAR(lens.fieldOfView, 30, 0.01f) << "the entrance";
    EXPECT_NEAR(glm::distance(At(), Vec2{0, kGround + kLift}), 0, 0.01f);

    camera.target1->localPosition = {-4, 3};
    camera.ShowCamera(TypeTarget::Target1);
    Wait(6);
    EXPECT_NEAR(lens.fieldOfView, 30, 0.01f) << "a flying hero";
    EXPECT_NEAR(glm::distance(At(), Vec2{-4, 3 + kLift}), 0, 0.01f);
}

TEST_F(FightCamera, WithNoFighterToFollowItHoldsTheMiddleOfTheirLastPair) {
    Settle(0, 2);
    camera.ShowCamera(TypeTarget::Target2);
    camera.isCheckLimit = false;
    Settle(6, 10);
    EXPECT_NEAR(At().x, 10, 0.01f);

    camera.isShowTarget2 = false;
    Settle(20, 30);
    // The centre is kept from the time both were shown: (0 + 2) / 2 = 1. The places taken since
    // would give 8 or 25.
    EXPECT_NEAR(glm::distance(At(), Vec2{1, kGround + kLift}), 0, 0.01f);
    EXPECT_NEAR(camera.centerPoint.x, 1, 0.01f);
}

TEST_F(FightCamera, AHitsJitterHoldsTheCameraWhereItBeganWhileTheFollowGoesOn) {
    Settle(0, 2);
    camera.Shake(0.5f, 0.1f);
    Place(6, 10);
    float farthest = 0;
    for (int step = RoundToInt(0.5f * Time::kStepsPerSecond); step > 0; --step) {
        Steps(1);
        // The camera rests at x 1 and the new middle is 8, so staying within 0.5 of 1 shows that
        // the follow does not move it during the jitter.
        farthest = std::max(farthest, std::abs(At().x - 1));
    }
    EXPECT_LT(farthest, 0.5f);
    Wait(6);
    EXPECT_NEAR(At().x, 8, 0.01f) << "then the camera catches up";
}

TEST_F(FightCamera, AHitsJitterKeepsItsStrengthToTheEndAndWaitsOutAPause) {
    Settle(0, 2);
    // Without a hero there is no follow: the jitter alone moves the camera.
    camera.target1 = {};
    const Vec2 rest = At();
    const auto widest = [&](float seconds) {
        float most = 0;
        for (int i = RoundToInt(seconds * Time::kStepsPerSecond); i > 0; --i) {
            Steps(1);
            const Vec2 away = glm::abs(At() - rest);
            most = std::max({most, away.x, away.y});
        }
        return most;
    };

    camera.Shake(0.3f, 0.2f);
    Steps(1);
    Time::SetScale(0);
    const Vec2 paused = At();
    Steps(30);
    EXPECT_EQ(At(), paused) << "a pause holds the jitter";
    Time::SetScale(1);
    EXPECT_LE(widest(0.2f), 0.2f);
    // At sixty steps a second the jitter lasts 18 steps: one before the pause, 12 in the window
    // above and 5 in this one. A jitter that faded out would be too small here.
    EXPECT_GT(widest(0.08f), 0.1f) << "the last steps of a jitter are as strong as its first";
    Wait(0.1f);
    EXPECT_EQ(At(), rest);
}

TEST_F(FightCamera, ASwingHaltsTheFollowAndCanBeMadeLongerThanThePresetWhichComesBack) {
    Settle(0, 2);
    camera.ShakeCamera();
    Steps(1);
    EXPECT_EQ(lens.shakeOffset, kLens) << "the preset length swings once";

    // Half a second keeps swinging for long: the length shrinks ever more slowly towards the rest,
    // and the swing ends where it can shrink no more.
    camera.ShakeCamera(0, -1);
    Place(6, 10);
    Wait(3);
    EXPECT_GT(glm::distance(lens.shakeOffset, kLens), 0.001f);
    EXPECT_NEAR(At().x, 1, 0.01f) << "no follow meanwhile";
    Wait(30);
    EXPECT_EQ(lens.shakeOffset, kLens);
    // The longer swing was for that one call; both presets must be back for the next.
    EXPECT_EQ(camera.shakeAmount, 6);
    EXPECT_EQ(camera.shakeDuration, 1.5f);
    Wait(6);
    EXPECT_NEAR(At().x, 8, 0.01f);
}

}  // namespace
