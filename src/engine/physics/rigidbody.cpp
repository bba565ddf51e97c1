/*
 * Advances velocity first and then moves the object by it, cutting a fall short at solid ground.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/binder.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(Rigidbody2D);

namespace {
// A body comes to rest just inside the ground, so that the two still count as touching.
constexpr float kRestingDepth = 0.005f;
}  // namespace

void Rigidbody2D::Bind(Binder& layout) {
    layout.Value("gravityScale", gravityScale);
    layout.Value("freezeX", freezeX);
    layout.Value("freezeY", freezeY);
}

void Rigidbody2D::Animate() {
    velocity.y -= kGravity * gravityScale * Time::Delta();
    // The freezes come after gravity, so a frozen axis gathers no speed.
    if (freezeX) velocity.x = 0;
    if (freezeY) velocity.y = 0;
    Object().localRotation += angularVelocity * Time::Delta();

    Vec2 move = velocity * Time::Delta();
    if (move == Vec2{0, 0}) return;
    const auto* collider = GetComponent<Collider>();
    if (move.y < 0 && gravityScale > 0 && collider) {
        const Rect shape = collider->Bounds();
        if (const auto ground = World::Current().Contacts().GroundBelow(shape, -move.y)) {
            // A shape with its bottom at 1.0 over ground at 0.9 moves by -0.105 and rests 0.005
            // deep. The cap at 0 keeps a body that is already deeper from being lifted.
            move.y = std::min(0.f, *ground - kRestingDepth - shape.y);
            velocity.y = 0;
        }
    }
    Object().SetPosition(Object().Position() + move);
}
