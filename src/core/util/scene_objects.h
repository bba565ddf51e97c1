#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace SceneObjectExtensions {

/// Switches every collider on the object and on what is shown below it.
void SetCollisionRecursively(GameObject& object, bool enabled);
/// The object itself or the first below it with that name. Throws if there is none.
GameObject& GetChildLINQ(GameObject& object, std::string_view name);

template <class T>
std::vector<T*> GetAll(const GameObject& object) {
    std::vector<T*> matches;
    for (const auto& component : object.Components()) {
        if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
}

template <class T>
T& GetOrAddComponent(GameObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

template <class T>
bool Has(const GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

}  // namespace SceneObjectExtensions

namespace Core::Util::HandlerObject {
/// Looks at direct children only.
GameObject* FindChildByName(const GameObject& parent, std::string_view name);
}  // namespace Core::Util::HandlerObject
