#include "battle/camera_controller.h"

#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(CameraController);

namespace {
constexpr float kCloseUpView = 30, kNearView = 45, kFarView = 60;
/// The entrance frames both fighters, with their weapons and flames.
constexpr float kPairCloseUpView = 38;
/// Fighters nearer than this are followed without limits.
constexpr float kNear = 5;
constexpr float kMaxYBottom = 0;
/// How far the camera stands from the field: what turns a swing into a shift of the view.
constexpr float kDistance = 10;
constexpr float kPresetAmount = 6, kPresetDuration = 1.5f, kSwingRest = 0.01f;

/// How far the view looks below the camera when it is wide, and in a close-up.
constexpr float kFarLookDown = 1.7f, kCloseUpLookDown = 0.75f;
/// The room that a flying fighter needs between its hip and the top of the view.
constexpr float kHeadroom = 3;
/// How much higher a close-up with headroom looks.
constexpr float kCloseUpLift = 0.7f;

Vec2 RandomOffset() {
    return {Random::Looks().Range(-1.f, 1.f), Random::Looks().Range(-1.f, 1.f)};
}

/// A point drawn evenly from inside the unit sphere, as seen along its depth.
Vec2 InsideUnitSphere() {
    for (;;) {
        const float depth = Random::Looks().Range(-1.f, 1.f);
        const Vec2 point = RandomOffset();
        if (glm::dot(point, point) + depth * depth <= 1) return point;
    }
}
}  // namespace

void CameraController::Bind(Binder& layout) {
    layout.Value("offset", offset);
    layout.Value("maxXLeft", maxXLeft);
    layout.Value("maxXRight", maxXRight);
    layout.Value("maxYTop", maxYTop);
}

void CameraController::Awake() {
    cam = GetComponent<Camera>();
    farLookDown = kFarLookDown;
    cam->shakeOffset = {0, -farLookDown};
}

void CameraController::ShowCamera(TypeTarget type) {
    isDualTarget = type == TypeTarget::Dual;
    isShowTarget1 = type == TypeTarget::Target1;
    isShowTarget2 = type == TypeTarget::Target2;
}

void CameraController::ShowBoth() {
    ShowCamera(TypeTarget::Dual);
    isZoomIn = hasHeadroom = false;
}

void CameraController::Update() {
    // Measured during the frame, for the hero's walk to read.
    if (target1 && target2) {
        centerPosition = 2 * std::abs(target1->Position().x - target2->Position().x);
    }
}

void CameraController::LateUpdate() {
    if (!target1 || !target2 || Time::Delta() == 0) return;
    if (!isSwinging) Follow();
    const float closeUp = isShowTarget1 || isShowTarget2 ? kCloseUpView : kPairCloseUpView;
    if (isZoomIn) EaseFieldOfView(hasHeadroom ? kNearView : closeUp);
    // Shakes move the view alone, so that the follow goes on undisturbed beneath them.
    cam->shakeOffset = Jitter() + swing - Vec2{0, LookDown()};
}

float CameraController::LookDown() {
    const float wider = (cam->fieldOfView - kNearView) / (kFarView - kNearView);
    const float highest = std::max(target1->Position().y, target2->Position().y);
    const float spare =
        Object().Position().y + Camera::HeightAt(kFarView) / 2 - highest - kHeadroom;
    farLookDown = Lerp(farLookDown, std::clamp(spare, 0.f, kFarLookDown), Time::Delta() * 8);
    return wider > 0 ? wider * farLookDown : -wider * kCloseUpLookDown;
}

Vec2 CameraController::FollowedPoint() const {
    if (isShowTarget1) return target1->Position();
    if (isShowTarget2) return target2->Position();
    return isDualTarget ? (target1->Position() + target2->Position()) / 2.f : centerPoint;
}

void CameraController::Follow() {
    centerPoint = FollowedPoint();
    Vec2 goal = centerPoint + offset;
    if (isZoomIn && hasHeadroom) goal.y += kCloseUpLift;
    if (!isZoomIn && isCheckLimit) {
        const bool isNear = glm::distance(target1->Position(), target2->Position()) < kNear;
        EaseFieldOfView(isNear ? kNearView : kFarView);
        if (!isNear) goal = glm::clamp(goal, {maxXLeft, kMaxYBottom}, {maxXRight, maxYTop});
    }
    Object().SetPosition(
        SmoothDamp(Object().Position(), goal, velocity, smoothTime, Time::Delta()));
}

void CameraController::EaseFieldOfView(float degrees) {
    cam->fieldOfView = Lerp(cam->fieldOfView, degrees, Time::Delta() * zoomTime * 2);
}

void CameraController::Shake(float duration, float magnitude) {
    if (duration > 0) jolts.push_back({duration, magnitude});
}

Vec2 CameraController::Jitter() {
    Vec2 jitter{};
    for (Jolt& jolt : jolts) {
        jitter += RandomOffset() * jolt.magnitude;
        jolt.left -= Time::Delta();
    }
    std::erase_if(jolts, [](const Jolt& jolt) { return jolt.left <= 0; });
    return jitter;
}

void CameraController::ShakeCamera() {
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    if (!isSwinging) StartSequence(IESwing());
}

void CameraController::ShakeCamera(float amount, float duration) {
    shakeAmount += amount;
    shakeDuration += duration;
    ShakeCamera();
}

Sequence CameraController::IESwing() {
    isSwinging = true;
    while (shakeDuration > kSwingRest) {
        const Vec2 turn = InsideUnitSphere() * shakeAmount;
        swing += glm::tan(glm::radians(turn)) * kDistance;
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
    swing = {};
    isSwinging = false;
}
