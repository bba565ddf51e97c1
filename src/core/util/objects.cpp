/*
 * Helpers for game objects: switching and parenting, pooled creation, delayed actions, canvas
 * fades, picture loading and tweened moves. Objects are created through Pool::Spawn, whether the
 * blueprint is handed in or loaded from a path. Moves come down to MoveTo, or to MoveAxis for a
 * single coordinate, and Then attaches the optional callback. A relative move first turns its
 * offset into a target and then uses the absolute one.
 */
#include "core/util/objects.h"

#include <utility>

#include "engine/assets/assets.h"

#include "engine/scene/pool.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"
#include "platform/device.h"

namespace Core::Util {
namespace {

constexpr float kFadeStep = 0.02f;
constexpr float kFadeInterval = 0.01f;

Sequence IEDoFadeCanvas(Ref<Widget> group, float value) {
    float alpha = group->alpha;
    // The runner may outlive the group.
    while (alpha < value && group) {
        // The running value is kept outside the group and is clamped only when written. From 0 to
        // 1 takes about 50 steps, so at least half a second; a group already at or above the
        // target is left as it is.
        alpha += kFadeStep;
        group->alpha = Clamp01(alpha);
        co_await Seconds{kFadeInterval};
    }
}

void Then(const Tween& tween, const GameObject& owner, Action::Callback callback) {
    if (callback) tween.OnComplete(owner, std::move(callback));
}

/// Leaves the other axis to whatever else moves the object.
Tween MoveAxis(GameObject& object, int axis, float to, float seconds) {
    // Both lambdas below keep this raw pointer into the object, so the tween must not run on after
    // the object is destroyed.
    float* coordinate = &object.localPosition[axis];
    return Tween::Value(
        object, [coordinate] { return *coordinate; },
        [coordinate](float value) { *coordinate = value; }, to, seconds);
}

}  // namespace

void Utils::SetActiveObject(const Ref<GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

void Utils::SetParent(const Ref<GameObject>& child, const Ref<GameObject>& parent) {
    if (child && parent) child->SetParent(parent.Get());
}

void Utils::DelayActiveObj(Component& host, const Ref<GameObject>& object, bool isActive,
                           float seconds) {
    // The lambda holds the Ref, not a plain reference, so SetActiveObject can check again when the
    // time is up whether the object still exists.
    host.After(seconds, [object, isActive] { SetActiveObject(object, isActive); });
}

void Utils::DelayRecycleObj(const Ref<GameObject>& object, float seconds) {
    Pool::RecycleAfter(object, seconds);
}

void Utils::DoFadeCanvasGroup(Widget& group, float value) {
    // The cast gives both branches the type Component&, so the reference binds to the runner or
    // the group itself.
    Component& host = runner ? *runner : static_cast<Component&>(group);
    host.StartSequence(IEDoFadeCanvas(group, value));
}

void Utils::SetText(const GameObject& object, std::string_view text) {
    if (object.ChildCount() == 0) return;
    if (auto* label = object.Child(0).GetComponent<Text>()) label->SetText(text);
}

GameObject& Utils::CreateObjectFromPrefab(const Blueprint& prefab, float x, float y) {
    return Pool::Spawn(prefab, {x, y});
}

GameObject& Utils::CreateObjectFromResource(std::string_view path, float x, float y) {
    return CreateObjectFromPrefab(Blueprint::Load(path), x, y);
}

// The blueprint and the point are taken by value because the coroutine uses them after its wait,
// when a caller's temporaries would be gone.
Sequence Utils::InsObject(float delay, Blueprint prefab, Vec2 point, float lifetime) {
    co_await Seconds{delay};
    Pool::Spawn(prefab, point).DestroyAfter(lifetime);
}

Art Utils::LoadSprite(std::string_view path) {
    return Art(path);
}

std::vector<Art> Utils::LoadListSprite(std::string_view path) {
    constexpr std::string_view kFolder = "art/";
    constexpr std::string_view kEnding = ".svg";
    std::vector<Art> pictures;
    for (const std::string& file :
         Assets::List(std::string(kFolder) + std::string(path), kEnding)) {
        // Cuts the folder and the ending off: "art/icons/coin.svg" has 18 characters, of which 18
        // - 4 - 4 = 10 are kept, "icons/coin".
        pictures.emplace_back(std::string_view(file).substr(
            kFolder.size(), file.size() - kFolder.size() - kEnding.size()));
    }
    return pictures;
}

bool Utils::IsConnection() {
    return Device::IsReachable();
}

void Action::MoveTo(GameObject& object, float x, float y, float seconds, Callback callback) {
    Then(Tween::MoveLocal(object, {x, y}, seconds), object, std::move(callback));
}

void Action::MoveToX(GameObject& object, float x, float seconds, Callback callback) {
    Then(MoveAxis(object, 0, x, seconds), object, std::move(callback));
}

void Action::MoveToY(GameObject& object, float y, float seconds, Callback callback) {
    Then(MoveAxis(object, 1, y, seconds), object, std::move(callback));
}

void Action::MoveBy(GameObject& object, float x, float y, float seconds, Callback callback) {
    // The target is fixed from the position at the time of the call, so a call made during another
    // move counts from the point reached so far.
    const Vec2 to = object.localPosition + Vec2{x, y};
    MoveTo(object, to.x, to.y, seconds, std::move(callback));
}

void Action::MoveByX(GameObject& object, float x, float seconds, Callback callback) {
    MoveToX(object, object.localPosition.x + x, seconds, std::move(callback));
}

void Action::MoveByY(GameObject& object, float y, float seconds, Callback callback) {
    MoveToY(object, object.localPosition.y + y, seconds, std::move(callback));
}

}  // namespace Core::Util
