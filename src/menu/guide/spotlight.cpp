/*
 * Finds a shown widget by its address, lifts it by changing its sort order and keeps a ring around
 * it. Show borrows the target's order and Release gives it back, whether through Hide or through
 * the component being disabled. In between, Follow runs in each LateUpdate, so the ring keeps up
 * with a target that moves.
 */
#include "menu/guide/spotlight.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/widget.h"

REGISTER_COMPONENT(Spotlight);

namespace {

constexpr float kRingMargin = 14;
/// With less room than this under the target, the hand comes from above.
constexpr float kHandRoom = 90;

bool IsInside(const GameObject& object, std::string_view className) {
    const auto isIt = [&](const auto& component) { return component->ClassName() == className; };
    return std::ranges::any_of(object.Components(), isIt) ||
           (object.Parent() && IsInside(*object.Parent(), className));
}

/// A list that the widget lies in has been scrolled so far that its centre is out of view.
bool IsScrolledAway(Widget& widget) {
    const Vec2 centre = widget.ScreenCentre();
    for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
        if (dynamic_cast<ScrollList*>(above) && !above->ScreenRect().Contains(centre)) return true;
    }
    return false;
}

}  // namespace

void Spotlight::Bind(Binder& layout) {
    layout.Field("objHand", objHand);
}

Widget& Spotlight::Find(std::string_view address) {
    // Without a dot, npos + 1 wraps to 0, so the whole address serves as both class and name.
    const size_t dot = address.find('.');
    const std::string_view className = address.substr(0, dot);
    const std::string_view name = address.substr(dot + 1);
    for (Widget* widget : Canvas::ShownWidgets()) {
        const GameObject& object = widget->Object();
        if (object.name == name && IsInside(object, className)) return *widget;
        for (const GameObject::Binding& binding : object.bindings) {
            if (binding.name == name && binding.holder->ClassName() == className) return *widget;
        }
    }
    throw std::runtime_error("A tutorial points at " + std::string(address) + ", which is hidden");
}

void Spotlight::Show(std::string_view address, bool withHand) {
    // The previous target must get its order back before ownOrder is overwritten. Showing the same
    // widget twice would otherwise store the lifted order, 41, as its own.
    Hide();
    target = Find(address);
    ownOrder = std::exchange(target->sortOrder, kBelowTarget + 1);
    Canvas::ScrollIntoView(*target);
    objHand->SetActive(withHand);
    SetActive(true);
    Follow();
}

void Spotlight::Hide() {
    SetActive(false);
    // Covers a spotlight that was already inactive. After a Release through OnDisable the target
    // is empty and this does nothing.
    Release();
}

void Spotlight::Release() {
    if (target) target->sortOrder = ownOrder;
    target = {};
}

void Spotlight::Follow() {
    if (!target) return;
    // The cover leaves nothing else to touch, so nothing could scroll the target back.
    if (IsScrolledAway(*target)) Canvas::ScrollIntoView(*target);
    const Rect box = target->ScreenRect();
    Widget& ring = *GetComponent<Widget>();
    ring.size = Extent::Pixels({box.w + 2 * kRingMargin, box.h + 2 * kRingMargin});
    ring.MoveCentreTo(box.Centre());
    // Screen y grows downwards. On a canvas 720 high, a box at y 600 with height 100 gives 600 +
    // 100 + 90 = 790 > 720, so the hand is turned round.
    const bool fromAbove = box.y + box.h + kHandRoom > Canvas::Size().y;
    objHand->localRotation = fromAbove ? 180 : 0;
}
