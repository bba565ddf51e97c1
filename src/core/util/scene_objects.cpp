/*
 * Searches an object's children by name and switches colliders through its tree. GetChildLINQ
 * throws when nothing matches, while FindChildByName returns null, so its callers must check.
 */
#include "core/util/scene_objects.h"

#include <stdexcept>
#include <string>

#include "engine/physics/collider.h"

void SceneObjectExtensions::SetCollisionRecursively(GameObject& object, bool enabled) {
    for (Collider* collider : GetAll<Collider>(object)) collider->SetEnabled(enabled);
    for (const auto& child : object.Children()) {
        // An inactive child is skipped with its whole branch, so its colliders keep their earlier
        // state; the object first passed in is switched even if inactive.
        if (child->ActiveSelf()) SetCollisionRecursively(*child, enabled);
    }
}

GameObject& SceneObjectExtensions::GetChildLINQ(GameObject& object, std::string_view name) {
    GameObject* found = object.name == name ? &object : object.Find(name);
    if (!found) throw std::out_of_range("no object is named " + std::string(name));
    return *found;
}

GameObject* Core::Util::HandlerObject::FindChildByName(const GameObject& parent,
                                                       std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (child->name == name) return child.get();
    }
    return nullptr;
}
