#pragma once

#include "engine/scene/blueprint.h"
#include "engine/scene/game_object.h"

/// Hands out short-lived objects and takes them back. Every hand-out is built afresh from its
/// parsed template, which costs microseconds: no state can leak from an earlier use, and a late or
/// repeated return meets an empty handle instead of somebody else's object.
namespace Pool {
/// The object stands at its place, in world terms, before its creation and enable steps run.
GameObject& Spawn(const Blueprint& blueprint, Vec2 position, GameObject* parent = nullptr);
/// Hides the object at once, ends its tweens and destroys it. An empty handle does nothing.
void Recycle(const Ref<GameObject>& object);
void RecycleAfter(const Ref<GameObject>& object, float seconds);
}  // namespace Pool
