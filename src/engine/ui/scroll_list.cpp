/*
 * Keeps one offset along the list's axis, which Arrange hands to the layout as the distance
 * scrolled. FingerDown measures the range, FingerHeld moves the offset and builds up a speed, and
 * Update spends that speed once the list is no longer pressed. Requests from code go through
 * SetOffset, which clamps them and stops a fling.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/ui/layout.h"
#include "engine/ui/placement.h"

REGISTER_ELEMENT("scroll", ScrollList);

namespace {

/// What a fling keeps of its speed in each step, and the speed at which it stops.
constexpr float kGlide = 0.95f;
constexpr float kRestingSpeed = 0.2f;

}  // namespace

ScrollList::ScrollList() {
    size = Extent::Fill();
    flow = Flow::Column;
    align.at = {0.5f, 0};
    clip = true;
}

Vec2 ScrollList::Arrange() {
    const int axis = Axis();
    range = std::max(0.f, Layout::Arrange(*this, axis)[axis] - Box().Size()[axis]);
    Vec2 scrolled{};
    scrolled[axis] = std::min(offset, range);
    return scrolled;
}

float ScrollList::Range() {
    LayoutRect();
    Arrange();
    return range;
}

void ScrollList::SetOffset(float pixels) {
    offset = pixels > 0 ? std::min(pixels, Range()) : 0;
    speed = 0;
}

float ScrollList::NormalizedPosition() {
    const float travelled = Clamp01(Ratio(offset, Range()));
    return Axis() == 0 ? travelled : 1 - travelled;
}

void ScrollList::SetNormalizedPosition(float position) {
    SetOffset((Axis() == 0 ? position : 1 - position) * Range());
}

/// From the start of the content.
Rect ScrollList::PlaceOf(Widget& cell) {
    // The content may have shrunk since the offset was set, so it is clamped before it is added
    // back below.
    SetOffset(offset);
    Rect place = Placement::Of(*this).transform.Inverse().Bounds(cell.ScreenRect());
    (Axis() == 0 ? place.x : place.y) += offset;
    return place;
}

// The cell's end sets the least offset and its start the greatest. The start wins, so a cell
// longer than the view shows its beginning. In a view of 300 without padding, a cell from 500 to
// 560 turns an offset of 100 into 260, and one of 600 into 500.
void ScrollList::Reveal(Widget& cell) {
    const int axis = Axis();
    const Rect place = PlaceOf(cell);
    const float least = place.Max()[axis] + padding.after[axis] - Box().Size()[axis];
    SetOffset(std::min(std::max(offset, least), place.Min()[axis] - padding.before[axis]));
}

void ScrollList::CentreOn(Widget& cell) {
    const Vec2 centre = PlaceOf(cell).Centre();
    SetOffset((centre - Box().Centre())[Axis()]);
}

void ScrollList::StartAt(Widget& cell) {
    SetOffset(PlaceOf(cell).Min()[Axis()] - padding.before[Axis()]);
}

void ScrollList::FingerDown(Vec2 point) {
    SetOffset(offset);
    // SetOffset does not measure at offset 0, yet FingerHeld clamps to the stored range.
    Range();
    fingerAt = point[Axis()];
}

void ScrollList::FingerHeld(Vec2 point) {
    const float moved = std::exchange(fingerAt, point[Axis()]) - point[Axis()];
    offset = std::clamp(offset + moved, 0.f, range);
    speed = Lerp(speed, moved, 0.5f);
}

void ScrollList::Update() {
    if (IsPressed() || std::abs(speed) < kRestingSpeed) return;
    // From 10 pixels a step, a fling covers a little under 10 / (1 - 0.95) = 200.
    offset = std::clamp(offset + speed, 0.f, range);
    speed *= kGlide;
}

void ScrollList::Paint(Painter& painter, bool greyed) {
    Control::Paint(painter, greyed);
    if (range < 1) return;
    constexpr float kThickness = 5, kShortest = 32, kEndGap = 6;
    static const Art pill("ui/well");
    const int axis = Axis();
    const float view = Box().Size()[axis];
    Vec2 thumb(kThickness);
    // A view of 300 on content of 600 gives a thumb of 150.
    thumb[axis] = std::max(kShortest, view * view / (view + range));
    Vec2 corner = Box().Max() - kThickness - 1.f;
    corner[axis] = Lerp(kEndGap, view - kEndGap - thumb[axis], offset / range);
    painter.DrawNineSlice(pill, {corner.x, corner.y, thumb.x, thumb.y}, {24, 24, 24, 24},
                          Colors::kQuiet.WithAlpha(0.55f), 0.1f);
}
