/*
 * Spawns objects from blueprints and retires them through the ordinary deferred destruction, so it
 * keeps no store of its own.
 */
#include "engine/scene/pool.h"

#include "engine/time/tween.h"

GameObject& Pool::Spawn(const Blueprint& blueprint, Vec2 position, GameObject* parent) {
    GameObject& object = blueprint.InstantiateHidden(parent);
    object.SetPosition(position);
    object.SetActive(true);
    return object;
}

void Pool::Recycle(const Ref<GameObject>& object) {
    if (!object) return;
    Tween::KillAll(*object);
    object->Destroy();
    object->SetActive(false);
}

void Pool::RecycleAfter(const Ref<GameObject>& object, float seconds) {
    // The callback holds a handle, so an object destroyed earlier reaches Recycle as an empty one.
    if (object) Tween::Wait(*object, seconds).OnComplete(*object, [object] { Recycle(object); });
}
