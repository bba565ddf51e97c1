#include "engine/draw/camera.h"

#include "engine/scene/binder.h"

REGISTER_ELEMENT("camera", Camera);

namespace {
/// The field of view is that of a lens this far from the fighters' plane.
constexpr float kDistance = 10;

Ref<Camera> mainCamera;
}  // namespace

Affine View::Onto(Rect area) const {
    const float scale = area.h / height;
    return Affine::Trs(area.Centre(), turn, {scale, -scale}) * Affine::Translation(-centre);
}

Camera* Camera::Main() {
    return mainCamera.Get();
}

float Camera::HeightAt(float degrees) {
    return 2 * kDistance * std::tan(glm::radians(degrees / 2));
}

View Camera::CurrentView() const {
    return {Object().Position() + shakeOffset, ViewHeight(), Object().Rotation() + shakeTurn};
}

void Camera::Bind(Binder& layout) {
    layout.Value("fov", fieldOfView);
}

void Camera::OnEnable() {
    mainCamera = this;
}

void Camera::OnDisable() {
    if (Main() == this) mainCamera = nullptr;
}
