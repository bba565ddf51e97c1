#pragma once

#include "engine/scene/component.h"

class Collider;

/// Two colliders began or ceased to touch. Nothing is pushed.
struct Collision {
    /// The other collider's own object, whose tag says what was touched.
    GameObject& other;
    Collider& otherCollider;
    /// Where they met, in the world.
    Vec2 point;
};

/// A shape that follows its object's place, turn, scale and flip, and reports contacts to the
/// components of that object while it is enabled and shown. Attributes: `offset`, `enabled`, and
/// `solid` for the ground on which falling bodies stop.
class Collider : public Component {
public:
    Vec2 offset{0, 0};
    bool solid = false;

    /// The shape's extent along the world's axes.
    Rect Bounds() const;

    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    /// Half the extent along the object's own axes.
    virtual Vec2 HalfSize() const = 0;
    virtual bool IsRound() const = 0;
};

/// `<box size="1 2"/>`, or `<BoxCollider size="1 2"/>` on the enclosing object.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    void Bind(Binder& layout) override;

private:
    Vec2 HalfSize() const override { return size / 2.f; }
    bool IsRound() const override { return false; }
};

/// `<circle radius="1"/>` or `<CircleCollider/>`. It takes the larger of its object's two scales.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    void Bind(Binder& layout) override;

private:
    Vec2 HalfSize() const override { return {radius, radius}; }
    bool IsRound() const override { return true; }
};
