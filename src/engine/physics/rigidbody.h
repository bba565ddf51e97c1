#pragma once

#include "engine/scene/component.h"

/// Moves its object by velocity and gravity before contacts are found. A falling body stops where
/// the collider on its object meets a solid one. Moves by transform ignore the freezes.
class Rigidbody2D : public Component {
public:
    static constexpr float kGravity = 9.81f;

    float gravityScale = 0;
    Vec2 velocity{0, 0};
    /// In degrees a second.
    float angularVelocity = 0;
    bool freezeX = false;
    bool freezeY = false;

    void Bind(Binder& layout) override;

private:
    void Animate() override;
};
