/*
 * Flattens the object tree into a list of canvas placements, which Draw paints and At searches for
 * touches. Collect walks down: Child combines a widget's rectangle, transform and motions with
 * what its parent hands down, and Inside arranges the next level before any child there is read.
 * Of takes the opposite way and climbs to the root for a single widget, arranging each level on
 * the way back. Both write the rectangles of the widgets they pass, so neither is a pure query.
 */
#include "engine/ui/placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ranges>

#include "engine/draw/painter.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "engine/ui/motion.h"

namespace {

/// How far badges and glows may stick out of a cell that is itself out of view.
constexpr float kOverhang = 32;

/// An effect's inner objects keep the world's conventions: world units, and y up.
Affine FromWorldTerms(const GameObject& object) {
    // Flipping y reverses the sense of rotation too, hence the minus. The scale is a plain factor
    // and stays.
    return Affine::Trs(object.localPosition * Vec2{1, -1} * kArtUnitsPerWorldUnit,
                       -object.localRotation, object.localScale);
}

}  // namespace

Placement Placement::WholeCanvas() {
    // The widget stays null, which is how Collect recognises the top level.
    Placement whole;
    whole.clip = {0, 0, Canvas::Size().x, Canvas::Size().y};
    return whole;
}

std::vector<Placement> Placement::All(Moment moment, Reach reach) {
    std::vector<Placement> all;
    Placement whole = WholeCanvas();
    whole.reach = reach;
    for (const auto& object : World::Root().Children()) whole.Collect(*object, moment, all);
    if (std::ranges::is_sorted(all, {}, &Placement::order)) return all;

    // Groups by layer in ascending order and keeps the tree order within each: orders 0, 5, 5, 0
    // become 0, 0, 5, 5, with the first 0 still behind the second.
    std::map<int, std::vector<Placement>> layers;
    for (const Placement& placed : all) layers[placed.order].push_back(placed);
    all.clear();
    for (const auto& [layer, members] : layers)
        all.insert(all.end(), members.begin(), members.end());
    return all;
}

Placement Placement::Of(Widget& widget) {
    return Of(widget, nullptr);
}

std::vector<Rect> Placement::BoundsOf(std::span<Widget* const> widgets) {
    // Those that share a parent share the work of placing it and arranging what is in it.
    std::map<const Widget*, Placement> insides;
    std::vector<Rect> bounds;
    bounds.reserve(widgets.size());
    for (Widget* widget : widgets) bounds.push_back(Of(*widget, &insides).Bounds());
    return bounds;
}

// Recurses to the root, because a rectangle is current only after its parent has been arranged.
// With `insides`, each ancestor on the way is stored too, so widgets in different branches share
// those they have in common.
Placement Placement::Of(Widget& widget, std::map<const Widget*, Placement>* insides) {
    Widget* parent = widget.ParentWidget();
    const auto inside = [&] {
        if (!insides) return Of(*parent, nullptr).Inside();
        const auto found = insides->find(parent);
        if (found != insides->end()) return found->second;
        return insides->emplace(parent, Of(*parent, insides).Inside()).first->second;
    };
    const Placement around = parent ? inside() : WholeCanvas();
    if (!parent) Layout::Anchor(widget, around.clip);
    // Layout skips hidden children, so this rectangle would be stale. The widget is placed as if
    // it were alone in its parent.
    if (parent && !widget.Object().ActiveSelf()) {
        Layout::Anchor(widget, parent->padding.Inside(parent->Box()));
    }
    return around.Child(widget, Moment::Settled);
}

Placement Placement::Child(Widget& child, Moment moment) const {
    WidgetPose pose;
    float looped = 1;
    for (const Ref<Motion>& motion : child.motions) {
        if (!motion) continue;
        motion->Apply(pose, moment == Moment::Settled);
        if (moment == Moment::Settled) looped *= motion->LoopedAlpha();
    }
    const GameObject& object = child.Object();
    const Vec2 pivot = child.rect.Size() * child.pivot.at;
    // Rotation and scale act about the pivot. The origin then moves back by the transformed pivot,
    // so that coordinates start at the widget's corner. At 100x40 with a central pivot and scale
    // 2, the origin moves by (50, 20) - (100, 40) = (-50, -20), and the widget grows evenly to all
    // sides.
    Affine local = Affine::Trs(child.rect.Min() + pivot + object.localPosition + pose.offset,
                               object.localRotation + pose.turn, object.localScale * pose.scale);
    local.origin -= local.ApplyToVector(pivot);

    // Starts from what the parent hands down. Alpha multiplies, grey and movedAway stick once set,
    // and touchable and interactable stay off once an ancestor clears them; shine is the widget's
    // own.
    Placement placed = *this;
    placed.widget = &child;
    placed.transform = transform * local;
    placed.alpha *= Clamp01(child.alpha * pose.alpha);
    placed.loopedAlpha *= looped;
    placed.movedAway = movedAway || pose.offset != Vec2{};
    placed.shine = pose.shine;
    placed.grey = grey || child.LooksDisabled();
    placed.touchable = touchable && child.touchable;
    placed.interactable = interactable && child.interactable;
    // A widget with its own order leaves its ancestors' clipping as well, but keeps their
    // transform and alpha. Those below it inherit the new order through Inside.
    if (child.sortOrder) {
        placed.order = *child.sortOrder;
        placed.clip = WholeCanvas().clip;
        placed.clipped = false;
    }
    return placed;
}

Placement Placement::Inside() const {
    Placement inside = *this;
    if (widget->clip) {
        // The clip is an upright rectangle, so a rotated window clips to the box around it.
        inside.clip = clip.Intersection(Bounds());
        inside.clipped = true;
    }
    // Arrange gives the children their rectangles and returns an offset, which goes through the
    // transform because the origin is in canvas units.
    inside.transform.origin -= transform.ApplyToVector(widget->Arrange());
    return inside;
}

void Placement::Collect(const GameObject& object, Moment moment,
                        std::vector<Placement>& all) const {
    if (!object.ActiveSelf()) return;
    auto* child = object.GetComponent<Widget>();
    if (!child && widget) {
        // Scenery has no rectangle, so it is laid out around the centre of the widget above it.
        const Affine centre = transform * Affine::Translation(widget->Box().Centre());
        return CollectScenery(object, centre * object.LocalTransform(), moment, all);
    }
    if (!child) {
        // At the top level a plain object only groups; its own transform is not applied.
        for (const auto& below : object.Children()) Collect(*below, moment, all);
        return;
    }

    // No parent widget arranges this one, so it is anchored here, in the whole canvas.
    if (!widget) Layout::Anchor(*child, clip);
    const Placement placed = Child(*child, moment);
    const bool mayBeLeftOut = placed.clipped && reach == Reach::InView;
    // Drops the whole branch before it is arranged, so the rectangles below it stay as they were.
    if (mayBeLeftOut && !placed.Bounds().Grown(kOverhang).Overlaps(placed.clip)) return;
    // Goes in before its children, which puts it behind them.
    all.push_back(placed);
    if (object.ChildCount() == 0) return;
    const Placement inside = placed.Inside();
    for (const auto& below : object.Children()) inside.Collect(*below, moment, all);
}

void Placement::CollectScenery(const GameObject& object, const Affine& origin, Moment moment,
                               std::vector<Placement>& all) const {
    for (const auto& component : object.Components()) {
        auto* shown = dynamic_cast<Drawable*>(component.get());
        if (!shown || !shown->Enabled()) continue;
        // Each drawable gets its own entry with the clip, alpha and order of the widget it lies
        // in. The reference holds only until the next insertion.
        Placement& placed = all.emplace_back(*this);
        placed.widget = nullptr;
        placed.drawable = shown;
        placed.transform = origin;
    }
    for (const auto& below : object.Children()) {
        if (below->GetComponent<Widget>()) {
            // Layout looks through plain objects, so this widget's rectangle is relative to the
            // widget above, and the transform of the scenery in between does not apply.
            Collect(*below, moment, all);
        } else if (below->ActiveSelf()) {
            CollectScenery(*below, origin * FromWorldTerms(*below), moment, all);
        }
    }
}

// Searches from the front. The result points into `all` and is valid as long as that list is
// unchanged.
const Placement* Placement::At(const std::vector<Placement>& all, Vec2 point) {
    for (const Placement& placed : all | std::views::reverse) {
        const Widget* widget = placed.widget;
        // Drawables let touches through. A widget that is not interactable still takes them, and
        // Target then gives null, so nothing behind it reacts.
        if (!widget || !widget->swallowsTouches || !widget->Enabled() || !placed.touchable)
            continue;
        // The clip is compared in canvas units, the touch area in the widget's own. A widget
        // scaled to nothing has no inverse and cannot be hit.
        if (!placed.clip.Contains(point) || placed.transform.Determinant() == 0) continue;
        if (widget->TouchArea().Contains(placed.transform.Inverse().Apply(point))) return &placed;
    }
    return nullptr;
}

Control* Placement::Target() const {
    return interactable ? widget->Object().GetComponentInParent<Control>() : nullptr;
}

void Placement::Draw(Painter& painter) const {
    if (alpha <= 0 || (widget && !widget->Enabled())) return;
    const Painter::Scope scope(painter);
    // Comes before the transform, since the clip is already in canvas units.
    if (clipped) painter.Clip(clip);
    painter.Transform(transform);
    painter.Fade(alpha);
    // Returns before the shine, which a drawable has merely copied from its widget.
    if (drawable) return drawable->DrawInScreen(painter);
    widget->Paint(painter, grey);
    if (shine > 0 && shine < 1 && !grey) DrawShine(painter);
}

/// A slanted band that fades out towards both ends, so that it stays off the rounded corners.
void Placement::DrawShine(Painter& painter) const {
    constexpr float kRim = 5, kLip = 12, kWidth = 34, kStrength = 0.5f;
    const Rect box = widget->Box();
    const float slant = box.h * 0.3f;
    // Keeps the band 10 inside the box at both ends of its run. In a box of 200x100 the slant is
    // 30 and x goes from 10 to 126, where the upper right corner reaches 126 + 30 + 34 = 190.
    const float x = Lerp(kRim * 2, box.w - kRim * 2 - kWidth - slant, shine);
    const Color light = Colors::kWhite.WithAlpha(kStrength * std::sin(shine * kPi));
    const std::array<Vertex, 4> band{{{{x + slant, kRim}, {}, light},
                                      {{x + slant + kWidth, kRim}, {}, light},
                                      {{x + kWidth, box.h - kLip}, {}, light},
                                      {{x, box.h - kLip}, {}, light}}};
    painter.DrawMesh(band, std::array{0, 1, 2, 0, 2, 3});
}
