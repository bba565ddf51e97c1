/*
 * Keeps the window's size, draws the placed widgets in order and passes the player's input to one
 * shared queue. The input functions only add events; `Step` sets the queue to work. Drawing uses
 * the placements of the present moment, while lookups by point use the settled ones. `Draw` and
 * `HidesWorld` share one test for a page that covers the canvas.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <span>

#include "engine/base/log.h"
#include "engine/draw/painter.h"
#include "engine/scene/world.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text_input.h"
#include "engine/ui/touches.h"

namespace {

using Kind = Touches::Event::Kind;

Vec2 windowPixels = Canvas::kDesignSize;

// The smaller ratio keeps the whole design size in view: a window of 1920x720 gives min(1.5, 1) =
// 1, and so a canvas of 1920x720 units.
float PixelsPerUnit() {
    const Vec2 ratio = windowPixels / Canvas::kDesignSize;
    return std::min(ratio.x, ratio.y);
}

Touches& TheTouches() {
    static Touches touches;
    return touches;
}

bool HidesAllBehind(const Placement& placed) {
    if (!placed.widget || !placed.widget->opaque || placed.alpha < 1) return false;
    // Growing by one unit forgives edges that miss the canvas's by a fraction. Opposite corners
    // are enough to test, as the area is an upright box.
    const Rect covered = placed.Bounds().Intersection(placed.clip).Grown(1);
    return covered.Contains({0, 0}) && covered.Contains(Canvas::Size());
}

// Puts a parent before its children. An inactive child is skipped with all below it, but the
// object passed in is not itself tested.
void CollectShown(const GameObject& object, std::vector<Widget*>& shown) {
    if (auto* widget = object.GetComponent<Widget>()) shown.push_back(widget);
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) CollectShown(*child, shown);
    }
}

}  // namespace

void Canvas::Resize(Vec2 pixels) {
    // At least one pixel each way keeps `PixelsPerUnit` above zero, since other functions divide
    // by it.
    windowPixels = glm::max(pixels, 1.f);
}

Vec2 Canvas::Size() {
    return windowPixels / PixelsPerUnit();
}

Vec2 Canvas::FromPixels(Vec2 pixel) {
    return pixel / PixelsPerUnit();
}

void Canvas::Draw(Painter& painter) {
    const Painter::Scope scope(painter);
    painter.SetTransform(Affine::Scaling(painter.Size() / Size()));
    const std::vector<Placement> all = Placement::All(Placement::Moment::Now);
    const auto cover = std::find_if(all.rbegin(), all.rend(), HidesAllBehind);
    // The search runs from the top down. `base()` lies one past the cover it found, so `std::prev`
    // steps back onto the cover, which must still be drawn: with a cover at index 2, `base()` is
    // at 3 and drawing starts at 2.
    const auto first = cover == all.rend() ? all.begin() : std::prev(cover.base());
    for (const Placement& placed : std::span(first, all.end())) {
        Guarded("drawing a screen", [&] { placed.Draw(painter); });
    }
}

bool Canvas::HidesWorld() {
    return std::ranges::any_of(Placement::All(Placement::Moment::Now), HidesAllBehind);
}

void Canvas::FingerDown(int finger, Vec2 point) {
    TheTouches().Queue({.kind = Kind::Down, .finger = finger, .point = point});
}

void Canvas::FingerMove(int finger, Vec2 point) {
    TheTouches().Queue({.kind = Kind::Move, .finger = finger, .point = point});
}

void Canvas::FingerUp(int finger, Vec2 point) {
    TheTouches().Queue({.kind = Kind::Up, .finger = finger, .point = point});
}

void Canvas::Wheel(Vec2 point, float notches) {
    TheTouches().Queue({.kind = Kind::Wheel, .point = point, .notches = notches});
}

void Canvas::KeyDown(std::string_view key) {
    // Keys share the kinds `Down` and `Up` with fingers, so without a name nothing would mark the
    // event as a key's.
    if (!key.empty()) TheTouches().Queue({.kind = Kind::Down, .name = std::string(key)});
}

void Canvas::KeyUp(std::string_view key) {
    if (!key.empty()) TheTouches().Queue({.kind = Kind::Up, .name = std::string(key)});
}

void Canvas::TypeText(std::string_view utf8) {
    TheTouches().Queue({.kind = Kind::Text, .name = std::string(utf8)});
}

void Canvas::ReleaseAll() {
    TheTouches().Queue({.kind = Kind::ReleaseAll});
}

void Canvas::Step() {
    TheTouches().Step();
}

bool Canvas::IsTyping() {
    return TextInput::Focused() != nullptr;
}

Widget* Canvas::WidgetAt(Vec2 point) {
    const std::vector<Placement> all = Placement::All(Placement::Moment::Settled);
    // `hit` points into `all`, which therefore has to stay alive until the widget is read from it.
    const Placement* hit = Placement::At(all, point);
    return hit ? hit->widget : nullptr;
}

Control* Canvas::ControlAt(Vec2 point) {
    const std::vector<Placement> all = Placement::All(Placement::Moment::Settled);
    const Placement* hit = Placement::At(all, point);
    return hit ? hit->Target() : nullptr;
}

void Canvas::ScrollIntoView(Widget& widget) {
    // Goes on past the first list, from the innermost outwards, because a list can itself be
    // scrolled out of view in another.
    for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
        if (auto* list = dynamic_cast<ScrollList*>(above)) list->Reveal(widget);
    }
}

std::vector<Widget*> Canvas::ShownWidgets() {
    std::vector<Widget*> shown;
    CollectShown(World::Root(), shown);
    return shown;
}
