/*
 * Turns queued input into presses, drags, clicks and typing. Step delivers the events in order: a
 * press on a widget or by a hotkey opens a Hold in `holds`, moves update it, and the lift removes
 * it and may click. After the queue, Step tells the controls still held where their fingers are,
 * then pushes the sticks that keys hold. Grab and LetGo set and clear a control's `pressed`, so
 * that it answers to one finger at a time.
 */
#include "engine/ui/touches.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/stick.h"
#include "engine/ui/text_input.h"

namespace {

/// How far a finger wanders on a cell before it scrolls the list instead.
constexpr float kDragSlop = 12;
constexpr float kWheelNotch = 72;

/// The nearest list at or above `widget` that has somewhere to go and passes the test.
template <class Test>
ScrollList* ListAround(Widget* widget, Test test) {
    // The climb ends at a widget with a `sortOrder`, after that widget itself was tested, so
    // nothing on it scrolls a list further up.
    for (; widget; widget = widget->sortOrder ? nullptr : widget->ParentWidget()) {
        auto* list = dynamic_cast<ScrollList*>(widget);
        if (list && list->interactable && test(*list) && list->Range() > 0) return list;
    }
    return nullptr;
}

void EditWith(TextInput& input, const std::string& key) {
    if (key == "Backspace") input.EraseLast();
    if (key == "Return" || key == "Keypad Enter" || key == "Escape") input.EndEdit();
}

}  // namespace

void Touches::Step() {
    for (Hold& hold : holds) hold.isNew = false;
    while (!queue.empty()) {
        // An event that throws is used up like any other, or it would block the queue for good.
        bool mustWait = false;
        Guarded("touch", [&] { mustWait = !Deliver(queue.front()); });
        if (mustWait) break;
        queue.pop_front();
    }
    for (Hold& hold : holds) {
        if (!hold.control || !hold.control->pressed || hold.isStickKey) continue;
        if (hold.control->IsRunning()) {
            hold.control->FingerHeld(hold.toControl.Apply(hold.point));
        } else {
            // The hold stays in `holds` without a control, so that its lift still finds it.
            LetGo(hold);
        }
    }
    PushSticks();
}

bool Touches::Deliver(const Event& event) {
    // PressKey stores the name but no finger, so a key's events match with finger 0.
    const auto hold = std::ranges::find_if(holds, [&](const Hold& each) {
        return each.finger == event.finger && each.key == event.name;
    });
    const bool isHeld = hold != holds.end();
    TextInput* input = TextInput::Focused();
    switch (event.kind) {
    case Event::Kind::Down:
        // While an input has the focus, named keys go to it, so they open no hold and fire no
        // hotkey.
        if (!event.name.empty() && input) {
            EditWith(*input, event.name);
        } else if (!isHeld) {
            event.name.empty() ? PressPoint(event) : PressKey(event.name);
        }
        break;
    case Event::Kind::Move:
        if (!isHeld) break;
        hold->point = event.point;
        ScrollIfDragged(*hold);
        break;
    case Event::Kind::Up:
        if (!isHeld) break;
        // A press and its lift that are queued together take two steps. The lift stays at the
        // front, and holds back what follows it, until the next Step clears `isNew`. Otherwise a
        // quick tap would be gone before FingerHeld is called.
        if (hold->isNew) return false;
        hold->point = event.point;
        Lift(hold, event.name.empty());
        break;
    case Event::Kind::Wheel:
        if (ScrollList* list =
                ListAround(Canvas::WidgetAt(event.point), [](auto&) { return true; })) {
            // An offset beyond the end counts from the end: with a range of 400 and an offset of
            // 500, one notch gives 400 - 72 = 328.
            list->SetOffset(std::min(list->Offset(), list->Range()) - event.notches * kWheelNotch);
        }
        break;
    case Event::Kind::Text:
        if (input) input->Type(event.name);
        break;
    // Lift erases the hold, so begin() is another one each time. Nothing clicks, and new holds do
    // not wait here.
    case Event::Kind::ReleaseAll:
        while (!holds.empty()) Lift(holds.begin(), false);
        break;
    }
    return true;
}

void Touches::PressPoint(const Event& event) {
    TextInput* input = TextInput::Focused();
    if (input && Canvas::ControlAt(event.point) != input) input->EndEdit();

    const std::vector<Placement> all = Placement::All(Placement::Moment::Settled);
    const Placement* hit = Placement::At(all, event.point);
    if (!hit) return;
    // Kept even with no control under the finger, since a drag from here may still scroll a list.
    Hold& hold = holds.emplace_back(Hold{
        .finger = event.finger, .widget = hit->widget, .start = event.point, .point = event.point});
    if (Control* control = hit->Target()) Grab(hold, *control);
}

void Touches::PressKey(const std::string& key) {
    const std::vector<Placement> all = Placement::All(Placement::Moment::Settled);
    // Goes from the last placement to the first and passes over a control whose centre is covered
    // by another.
    for (const Placement& placed : all | std::views::reverse) {
        auto* control = dynamic_cast<Control*>(placed.widget);
        if (!control || !control->HasHotkey(key)) continue;
        const Vec2 centre = placed.Bounds().Centre();
        const Placement* hit = Placement::At(all, centre);
        if (!hit || hit->Target() != control) continue;

        Hold& hold = holds.emplace_back(Hold{.key = key, .start = centre, .point = centre});
        // Keys share a stick without setting its `pressed`, so several of them can work it
        // together.
        if (dynamic_cast<Stick*>(control)) {
            hold.control = control;
            hold.isStickKey = true;
            return;
        }
        Grab(hold, *control);
        // A key clicks on its way down, and Deliver lifts it without a click. If the control was
        // pressed already, Grab leaves the hold empty and nothing clicks.
        if (hold.control) control->Click();
        return;
    }
}

void Touches::Grab(Hold& hold, Control& control) {
    if (control.pressed) return;
    control.pressed = true;
    hold.control = control;
    // Taken once, at the grab: later points go through this transform even if the control moves
    // meanwhile.
    hold.toControl = Placement::Of(control).transform.Inverse();
    control.FingerDown(hold.toControl.Apply(hold.point));
}

void Touches::ScrollIfDragged(Hold& hold) {
    // The distance counts from the start along its larger axis, and a tie is vertical: (5, 13)
    // passes the slop and looks for a vertical list, (9, 11) does not.
    const Vec2 moved = glm::abs(hold.point - hold.start);
    const int axis = moved.x > moved.y ? 0 : 1;
    if (!hold.widget || moved[axis] < kDragSlop) return;
    ScrollList* list =
        ListAround(hold.widget.Get(), [&](auto& each) { return each.Axis() == axis; });
    if (!list) return;
    // Without its widget the hold cannot change lists again. The control that it had is let go
    // without a click, and if the list is pressed already, the hold is left with none.
    hold.widget = nullptr;
    if (hold.control == list) return;
    LetGo(hold);
    Grab(hold, *list);
}

void Touches::LetGo(Hold& hold) {
    // Emptied before FingerUp runs, so a second LetGo does nothing.
    const Ref<Control> control = std::exchange(hold.control, nullptr);
    if (!control) return;
    if (!hold.isStickKey) control->pressed = false;
    control->FingerUp();
}

void Touches::Lift(std::vector<Hold>::iterator hold, bool mayClick) {
    // Taken out of `holds` first, so that the count below sees only the other keys.
    Hold lifted = std::move(*hold);
    holds.erase(hold);
    const Ref<Control> control = lifted.control;
    // A stick goes on as long as another of its keys is down.
    if (lifted.isStickKey && std::ranges::count(holds, control, &Hold::control) > 0) return;
    // A click needs the finger to lift over the control that it holds, which is decided before
    // FingerUp runs.
    const bool click = mayClick && control && Canvas::ControlAt(lifted.point) == control.Get();
    LetGo(lifted);
    if (click) control->Click();
}

void Touches::PushSticks() {
    for (const Hold& hold : holds) {
        if (!hold.isStickKey || !hold.control || !hold.control->IsRunning()) continue;
        auto& stick = static_cast<Stick&>(*hold.control);
        // The directions of all held keys add up, and the sign cuts each axis to -1, 0 or 1: (1,
        // 0) and (0, 1) push to (1, 1), while opposite keys cancel out.
        Vec2 sum{};
        for (const Hold& other : holds) sum += stick.DirectionOfKey(other.key);
        stick.Push(glm::sign(sum));
    }
}
