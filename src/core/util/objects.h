#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/draw/art.h"

#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

class Widget;

namespace Core::Util {
namespace Utils {

/// Does nothing for an object that is gone, like the next three.
void SetActiveObject(const Ref<GameObject>& object, bool isActive);
/// Keeps the child where it is in the world.
void SetParent(const Ref<GameObject>& child, const Ref<GameObject>& parent);
/// The same, for objects that are known to exist.
inline void Parent(GameObject& parent, GameObject& child) {
    child.SetParent(&parent);
}
void DelayActiveObj(Component& host, const Ref<GameObject>& object, bool isActive, float seconds);
void DelayRecycleObj(const Ref<GameObject>& object, float seconds);

/// The long-lived component on which the fight's timed sequences run. The fight's manager names
/// itself here when it is made; the slot empties when it goes.
inline Ref<Component> runner;
/// Raises the alpha of a group to `value`, by 0.02 a step, on `runner`, so that hiding the group
/// does not stop it. Without a runner the group carries the fade itself.
void DoFadeCanvasGroup(Widget& group, float value);
/// Writes to the label on the object's first child, if there is one.
void SetText(const GameObject& object, std::string_view text);

GameObject& CreateObjectFromPrefab(const Blueprint& prefab, float x, float y);
GameObject& CreateObjectFromResource(std::string_view path, float x, float y);
/// After `delay`, puts a copy at `point` that lives for `lifetime` seconds.
Sequence InsObject(float delay, Blueprint prefab, Vec2 point, float lifetime);

/// The picture of that name, as `Art` names it: "icons/coin".
Art LoadSprite(std::string_view path);
/// Every picture below the folder, in the order of their names.
std::vector<Art> LoadListSprite(std::string_view path);

/// Whether online play is possible.
bool IsConnection();

}  // namespace Utils

/// Tweens of an object's local position, each with an optional action at its end.
namespace Action {

using Callback = std::function<void()>;

void MoveTo(GameObject& object, float x, float y, float seconds, Callback callback = {});
void MoveToX(GameObject& object, float x, float seconds, Callback callback = {});
void MoveToY(GameObject& object, float y, float seconds, Callback callback = {});
void MoveBy(GameObject& object, float x, float y, float seconds, Callback callback = {});
void MoveByX(GameObject& object, float x, float seconds, Callback callback = {});
void MoveByY(GameObject& object, float y, float seconds, Callback callback = {});

inline void Active(const Ref<GameObject>& object, bool isActive) {
    Utils::SetActiveObject(object, isActive);
}

}  // namespace Action
}  // namespace Core::Util

namespace Utils = Core::Util::Utils;
