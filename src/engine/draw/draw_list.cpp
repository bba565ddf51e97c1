/*
 * Flattens a tree into a list of drawables, then paints them. Collect walks down from the root's
 * children, handing each object its own copy of the surroundings, which groups alter on the way;
 * the list is then sorted and Draw replays it. Items hold plain pointers, so the drawables must
 * outlive the list.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/draw/stage.h"

DrawList::DrawList(const GameObject& root, const View& view, Rect area, const Tones& tones) {
    const Surroundings around{view.Onto(area), view, area, tones};
    for (const auto& child : root.Children()) Collect(*child, around);
    // Ranks are unique, so ties come out in tree order though this sort is not stable.
    std::ranges::sort(items, {},
                      [](const Item& item) { return std::pair(item.around.order, item.rank); });
}

void DrawList::Collect(const GameObject& object, Surroundings around) {
    if (!object.ActiveSelf()) return;
    if (object.GetComponent<OutsideWorld>()) return;
    around.transform = around.transform * object.LocalTransform();
    // Groups go first, so they affect the drawables on the same object whatever the order of its
    // components.
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const DrawGroup*>(component.get());
        if (group && group->Enabled()) group->Enter(around);
    }
    if (around.tint.a <= 0) return;
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable || !drawable->Enabled()) continue;
        items.push_back({drawable, around, items.size()});
        // Added to the item's copy only, so children do not inherit it: 10 from above and a
        // drawable's own 5 sort at 15.
        items.back().around.order += drawable->order;
    }
    for (const auto& child : object.Children()) Collect(*child, around);
}

void DrawList::Draw(Painter& painter) const {
    for (const Item& item : items) {
        const Painter::Scope scope(painter);
        painter.Transform(item.around.transform * kArtToWorld);
        painter.Tint(item.around.tint * item.drawable->tint);
        painter.HoldDetail(item.around.detail);
        item.drawable->surroundings = &item.around;
        Guarded("drawing", [&] { item.drawable->Draw(painter); });
        item.drawable->surroundings = nullptr;
    }
}

void Drawable::DrawInScreen(Painter& painter) {
    const GameObject* parent = Object().Parent();
    if (!Enabled() || (parent && parent->GetComponentInParent<Stage>())) return;
    const Painter::Scope scope(painter);
    painter.Tint(tint);
    Draw(painter);
}

const Surroundings& Drawable::Around() const {
    // Outside DrawList::Draw the pointer is null, and these defaults serve.
    static const Surroundings plain;
    return surroundings ? *surroundings : plain;
}
