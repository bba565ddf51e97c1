#include "battle/camera_controller.h"

#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(CameraController);

namespace {
constexpr float kCloseUpView = 30, kNearView = 45, kFarView = 60;
/// Fighters nearer than this are followed without limits.
constexpr float kNear = 5;
/// How low the camera may go during a close-up, and otherwise.
constexpr float kCloseUpBottom = -50, kUsualBottom = 0;
/// How far the camera stands from the field: what turns a swing into a shift of the view.
constexpr float kDistance = 10;
constexpr float kPresetAmount = 6, kPresetDuration = 1.5f, kSwingRest = 0.01f;

float RandomUnit() {
    return Random::Looks().Range(-1.f, 1.f);
}

/// A point drawn evenly from inside the unit sphere, as seen along its depth.
Vec2 InsideUnitSphere() {
    for (;;) {
        const float depth = RandomUnit();
        const Vec2 point{RandomUnit(), RandomUnit()};
        if (glm::dot(point, point) + depth * depth <= 1) return point;
    }
}
}  // namespace

void CameraController::Bind(Binder& layout) {
    layout.Value("lens", lens);
    layout.Value("offset", offset);
    layout.Value("maxXLeft", maxXLeft);
    layout.Value("maxXRight", maxXRight);
    layout.Value("maxYTop", maxYTop);
}

void CameraController::Awake() {
    cam = GetComponent<Camera>();
    cam->shakeOffset = lens;
}

void CameraController::ShowCamera(TypeTarget type) {
    isDualTarget = type == TypeTarget::Dual;
    isShowTarget1 = type == TypeTarget::Target1;
    isShowTarget2 = type == TypeTarget::Target2;
}

void CameraController::ShowBoth() {
    ShowCamera(TypeTarget::Dual);
    isZoomIn = false;
}

void CameraController::Update() {
    // Measured during the frame, for the hero's walk to read.
    if (target1 && target2) {
        centerPosition = 2 * std::abs(target1->Position().x - target2->Position().x);
        distance = glm::distance(target1->Position(), target2->Position());
    }
}

void CameraController::LateUpdate() {
    // Both fighters are measured and followed: without the opponent there is nothing to frame.
    if (!target1 || !target2) return;
    if (isSmoothMoves) Follow();
    if (isZoomIn) {
        maxYBottom = kCloseUpBottom;
        EaseFieldOfView(kCloseUpView);
    } else {
        maxYBottom = kUsualBottom;
    }
}

Vec2 CameraController::FollowedPoint() {
    if (isShowTarget1) return target1->Position();
    if (isShowTarget2) return target2->Position();
    if (isDualTarget) boundsCentre = (target1->Position() + target2->Position()) / 2.f;
    return boundsCentre;
}

void CameraController::Follow() {
    centerPoint = FollowedPoint();
    Vec2 goal = centerPoint + offset;
    if (!isZoomIn && isCheckLimit) {
        if (distance < kNear) {
            EaseFieldOfView(kNearView);
        } else {
            EaseFieldOfView(kFarView);
            goal = glm::clamp(goal, {maxXLeft, maxYBottom}, {maxXRight, maxYTop});
        }
    }
    Object().SetPosition(
        SmoothDamp(Object().Position(), goal, velocity, smoothTime, Time::Delta()));
}

void CameraController::EaseFieldOfView(float degrees) {
    if (cam->fieldOfView == degrees) return;
    cam->fieldOfView = Lerp(cam->fieldOfView, degrees, Time::Delta() * zoomTime * 2);
}

void CameraController::Shake(float duration, float magnitude) {
    StartSequence(IEShake(duration, magnitude));
}

Sequence CameraController::IEShake(float duration, float magnitude) {
    const Vec2 origin = Object().Position();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // A paused fight holds its picture: the jitter waits with the clock.
        if (Time::Delta() > 0) {
            Object().SetPosition(origin + Vec2{RandomUnit(), RandomUnit()} * magnitude);
        }
        co_await NextFrame{};
    }
    Object().SetPosition(origin);
}

void CameraController::ShakeCamera() {
    isSmoothMoves = false;
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    if (!isRunning) StartSequence(IESwing());
}

void CameraController::ShakeCamera(float amount, float duration) {
    shakeAmount += amount;
    shakeDuration += duration;
    ShakeCamera();
}

Sequence CameraController::IESwing() {
    isRunning = true;
    while (shakeDuration > kSwingRest) {
        turn += InsideUnitSphere() * shakeAmount;
        // Our drawing is flat: turning about x looks up or down the field, about y along it.
        cam->shakeOffset =
            Vec2{glm::tan(glm::radians(turn.y)), -glm::tan(glm::radians(turn.x))} * kDistance;
        shakeAmount = startAmount * Ratio(shakeDuration, startDuration);
        const float left = Lerp(shakeDuration, 0.f, shakeDuration - kSwingRest);
        // Just above the rest, the length can no longer shrink in single precision: the swing
        // would never end, and the camera would follow no more.
        if (left >= shakeDuration) break;
        shakeDuration = left;
        co_await Seconds{kSwingRest};
    }
    shakeAmount = kPresetAmount;
    shakeDuration = kPresetDuration;
    turn = {};
    cam->shakeOffset = lens;
    isSmoothMoves = true;
    isRunning = false;
}
