/*
 * Turns a camera object's pose, shake and field of view into a View, and maps that onto a y-down
 * area.
 */
#include "engine/draw/camera.h"

#include "engine/scene/binder.h"

REGISTER_ELEMENT("camera", Camera);

namespace {
/// The field of view is that of a lens this far from the fighters' plane.
constexpr float kDistance = 10;

Ref<Camera> mainCamera;
}  // namespace

Affine View::Onto(Rect area) const {
    const float scale = area.h / HeightIn(area);
    return Affine::Trs(area.Centre(), turn, {scale, -scale}) * Affine::Translation(-centre);
}

// A width of 8 and a height of 10 in a 400 by 1000 area give max(10, 8 * 1000 / 400) = 20. An area
// with no width skips the division.
float View::HeightIn(Rect area) const {
    return area.w > 0 ? std::max(height, width * area.h / area.w) : height;
}

Camera* Camera::Main() {
    return mainCamera.Get();
}

float Camera::HeightAt(float degrees) {
    return 2 * kDistance * std::tan(glm::radians(degrees / 2));
}

View Camera::CurrentView() const {
    const float width = leastWidth * HeightAt(fieldOfView) / HeightAt(kUsualFieldOfView);
    return {Object().Position() + shakeOffset, ViewHeight(), Object().Rotation() + shakeTurn,
            width};
}

void Camera::Bind(Binder& layout) {
    layout.Value("fov", fieldOfView);
    layout.Value("leastWidth", leastWidth);
}

void Camera::OnEnable() {
    mainCamera = this;
}

void Camera::OnDisable() {
    // An older camera going off must not clear a newer one that has taken over.
    if (Main() == this) mainCamera = nullptr;
}
