/*
 * Reads collider attributes from the layout and enters shapes in the current world's contacts
 * while they are enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/binder.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_ELEMENT("box", BoxCollider);
REGISTER_ELEMENT("circle", CircleCollider);

Rect Collider::Bounds() const {
    // The box is laid out in the object's own axes first, so a turned object gets the larger
    // upright box around it.
    return Object().WorldTransform().Bounds(Rect::Around(offset, HalfSize() * 2.f));
}

void Collider::Bind(Binder& layout) {
    layout.Value("offset", offset);
    layout.Value("solid", solid);
    // Goes through SetEnabled, not a plain field, and only if Value returns true.
    if (bool enabled = true; layout.Value("enabled", enabled)) SetEnabled(enabled);
}

void Collider::OnEnable() {
    World::Current().Contacts().Add(*this);
}

void Collider::OnDisable() {
    World::Current().Contacts().Remove(*this);
}

void BoxCollider::Bind(Binder& layout) {
    Collider::Bind(layout);
    layout.Value("size", size);
}

void CircleCollider::Bind(Binder& layout) {
    Collider::Bind(layout);
    layout.Value("radius", radius);
}
