#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/time/sequence.h"

class Camera;

enum class TypeTarget { Dual, Target1, Target2 };

/// The fight's camera, on an object with a `<camera>`. After every step it glides towards both
/// fighters, or one of them, and zooms by their distance; hits and powers shake it.
class CameraController : public Component {
public:
    /// Follows both fighters, the hero or the opponent.
    void ShowCamera(TypeTarget type);
    void OnZoom(bool isZoom) { isZoomIn = isZoom; }
    /// Follows both again and ends a close-up.
    void ShowBoth();

    /// The jolt of a released power: the view swings, and stops following meanwhile.
    void ShakeCamera();
    /// A swing stronger by `amount` degrees and longer by `duration` seconds than the preset.
    void ShakeCamera(float amount, float duration);
    /// The jitter of a hit, as `Shake`.
    void ShakeCamera(float during, float amount, bool /*isNew*/) { Shake(during, amount); }
    /// The jitter of a hit: for `duration` seconds the camera stands up to `magnitude` world units
    /// away from where it stood as the jitter began, and returns there at the end.
    void Shake(float duration, float magnitude);

    /// The hero's object and the opponent's.
    Ref<GameObject> target1, target2;
    bool isDualTarget = true, isShowTarget1 = false, isShowTarget2 = false;
    bool isZoomIn = false;
    bool isCheckLimit = true;
    float smoothTime = 0.5f;
    float zoomTime = 1;

    /// The point followed in the last step.
    Vec2 centerPoint{};
    /// Twice the fighters' gap along x.
    float centerPosition = 0;
    /// How far apart the fighters are.
    float distance = 0;
    /// The lowest the camera goes while the fighters are apart: lower during a close-up.
    float maxYBottom = 0;

    /// The strength, in degrees, and the length of the next swing.
    float shakeAmount = 6, shakeDuration = 1.5f;

protected:
    void Bind(Binder& layout) override;
    void Awake() override;

private:
    void Update() override;
    void LateUpdate() override;
    Vec2 FollowedPoint();
    void Follow();
    void EaseFieldOfView(float degrees);
    Sequence IEShake(float duration, float magnitude);
    Sequence IESwing();

    Ref<Camera> cam;
    /// Where the centre of the view lies from the camera. Below it: the floor is far under the
    /// lower limit, and a wide view of fighters on the floor keeps their feet clear of the
    /// controls. `offset` lifts the camera by as much, so that a close-up shows the fighter a
    /// little above its hips.
    Vec2 lens{0, -1.7f};
    Vec2 offset{0, 2.45f};
    float maxXLeft = -9, maxXRight = 9, maxYTop = 9.2f;
    Vec2 velocity{};
    /// The middle of both fighters when they were last followed together.
    Vec2 boundsCentre{};
    bool isSmoothMoves = true, isRunning = false;
    float startAmount = 0, startDuration = 0;
    /// How far the swing has turned the camera, in degrees about x and about y.
    Vec2 turn{};
};
