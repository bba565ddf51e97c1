#include "engine/draw/camera.h"
#include "battle/camera_controller.h"
#include "engine/scene/blueprint.h"
#include "support/world_test.h"

namespace {

class FightCamera : public WorldTest {
protected:
    FightCamera() {
        camera.target1 = GameObject::Create();
        camera.target2 = GameObject::Create();
    }

    void Settle(float heroX, float foeX) {
        camera.target1->localPosition = {heroX, -4.4f};
        camera.target2->localPosition = {foeX, -4.4f};
        Wait(6);
    }

    CameraController& camera = Blueprint::FromText(R"(<camera class="CameraController"/>)")
                                   .Instantiate<CameraController>();
    Camera& lens = *camera.GetComponent<Camera>();
};

TEST_F(FightCamera, KeepsItsLimitsOnlyWhileTheFightersAreApart) {
    Settle(12, 16);
    EXPECT_NEAR(lens.fieldOfView, 45, 0.01f);
    EXPECT_NEAR(camera.Object().Position().x, 14, 0.01f);

    Settle(6, 16);
    EXPECT_NEAR(lens.fieldOfView, 60, 0.01f);
    EXPECT_NEAR(glm::distance(camera.Object().Position(), Vec2{9, 0}), 0, 0.01f);

    camera.ShowCamera(TypeTarget::Target2);
    camera.isZoomIn = true;
    Wait(6);
    EXPECT_NEAR(lens.fieldOfView, 30, 0.01f);
    EXPECT_NEAR(camera.Object().Position().x, 16, 0.01f);
}

TEST_F(FightCamera, OverlappingShakesLeaveTheViewWhereItWas) {
    Settle(0, 2);
    const Vec2 rest = lens.shakeOffset;
    camera.Shake(0.3f, 0.2f);
    Steps(5);
    camera.Shake(0.3f, 0.3f);
    camera.ShakeCamera();
    Steps(1);
    EXPECT_GT(glm::distance(lens.shakeOffset, rest), 0.01f);
    Wait(0.5f);
    EXPECT_NEAR(glm::distance(lens.shakeOffset, rest), 0, 0.001f);
}

TEST_F(FightCamera, ASwingCanBeMadeStrongerOrShorterThanThePresetWhichComesBack) {
    Settle(0, 2);
    const Vec2 rest = lens.shakeOffset;
    camera.ShakeCamera();
    Wait(0.1f);
    EXPECT_NEAR(glm::distance(lens.shakeOffset, rest), 0, 0.001f)
        << "the preset length swings once";

    // Half a second keeps swinging for long: the length shrinks ever more slowly towards the rest,
    // and the swing ends where it can shrink no more.
    camera.ShakeCamera(0, -1);
    Wait(3);
    EXPECT_GT(glm::distance(lens.shakeOffset, rest), 0.001f);
    Wait(30);
    EXPECT_NEAR(glm::distance(lens.shakeOffset, rest), 0, 0.001f);
    EXPECT_EQ(camera.shakeAmount, 6);
    EXPECT_EQ(camera.shakeDuration, 1.5f);

    camera.ShakeCamera(0.3f, 0.3f, true);
    Steps(1);
    EXPECT_GT(glm::distance(lens.shakeOffset, rest), 0.001f) << "the hit's jitter";
    Wait(0.4f);
    EXPECT_NEAR(glm::distance(lens.shakeOffset, rest), 0, 0.001f);
}

TEST_F(FightCamera, AHitsJitterKeepsItsStrengthToTheEndAndAWeakerOneStillRuns) {
    Settle(0, 2);
    const Vec2 rest = lens.shakeOffset;
    const auto widest = [&](float seconds) {
        float most = 0;
        for (int i = RoundToInt(seconds * Time::kStepsPerSecond); i > 0; --i) {
            Steps(1);
            const Vec2 away = glm::abs(lens.shakeOffset - rest);
            most = std::max({most, away.x, away.y});
        }
        return most;
    };

    camera.Shake(0.3f, 0.2f);
    widest(0.2f);
    EXPECT_GT(widest(0.08f), 0.1f) << "the last steps of a jitter are as strong as its first";
    Wait(0.1f);
    EXPECT_NEAR(glm::distance(lens.shakeOffset, rest), 0, 0.001f);

    camera.Shake(0.1f, 1);
    camera.Shake(0.5f, 0.05f);
    widest(0.15f);
    const float weak = widest(0.2f);
    EXPECT_GT(weak, 0.02f);
    EXPECT_LE(weak, 0.05f);
    Wait(0.3f);
    EXPECT_NEAR(glm::distance(lens.shakeOffset, rest), 0, 0.001f);
}

}  // namespace
