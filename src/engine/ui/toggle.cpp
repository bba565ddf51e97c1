/*
 * Keeps an on/off state on top of a button and lets at most one member of a group be turned on
 * through Turn. Clicks and calls from code both end there; it sets the colour, turns the other
 * members off and then notifies. Paint slides the knob and shrinks the mark by the time since the
 * last click that changed the state.
 */
#include "engine/ui/toggle.h"

#include <vector>

#include "engine/draw/painter.h"

REGISTER_ELEMENT("toggle", Toggle);

namespace {

constexpr double kSlideSeconds = 0.12;

std::vector<Ref<Toggle>>& MembersOf(const std::string& group) {
    static StringMap<std::vector<Ref<Toggle>>> groups;
    // Members that no longer exist are dropped on each lookup.
    std::erase_if(groups[group], [](const Ref<Toggle>& member) { return !member; });
    return groups[group];
}

}  // namespace

void Toggle::Bind(Binder& layout) {
    Button::Bind(layout);
    BindEvent(layout, "onChange", changeEvent);
    layout.Value("on", on);
    layout.Value("allowOff", allowOff);
    if (layout.Value("group", group)) MembersOf(group).emplace_back(this);
    if (const std::string* name = layout.Attribute("mark")) mark = Art(*name);
    if (const std::string* name = layout.Attribute("knob")) knob = Art(*name);
    // Taken before `onMain` is applied, or the colour for off would be lost.
    offMain = Main();
    if (layout.Value("onMain", onMain) && on) SetMain(*onMain);
}

void Toggle::SetOn(bool value) {
    Turn(value, true);
}

void Toggle::SetOnSilently(bool value) {
    Turn(value, false);
}

void Toggle::Turn(bool value, bool notify) {
    if (on == value) return;
    on = value;
    if (onMain && offMain) SetMain(on ? *onMain : *offMain);
    if (on && !group.empty()) {
        // Loops over a copy, because handlers run inside and may change the group; `other` is
        // tested again since one may be gone by then. The others report off before this one
        // reports on.
        for (const Ref<Toggle>& other : std::vector(MembersOf(group))) {
            if (other && other != this) other->Turn(false, notify);
        }
    }
    if (!notify) return;
    changeEvent.Raise({.number = value});
    onChange.Emit(value);
}

void Toggle::Click() {
    // A member that is on stays on when clicked, unless `allowOff` is set, but the click itself
    // still goes through.
    if (!on || group.empty() || allowOff) {
        changedAt = Time::UnscaledNow();
        SetOn(!on);
    }
    Button::Click();
}

void Toggle::Paint(Painter& painter, bool greyed) {
    Button::Paint(painter, greyed);
    const Rect box = Box();
    const float slid =
        Clamp01(static_cast<float>((Time::UnscaledNow() - changedAt) / kSlideSeconds));
    const auto draw = [&](Art picture, Vec2 centre, float width) {
        const Vec2 natural = picture.Bounds().Size();
        painter.Draw(greyed ? picture.Grey() : picture,
                     Rect::Around(centre, natural * width / natural.x));
    };
    if (mark && on) draw(mark, box.Centre() + Vec2{3, -3}, box.h * Lerp(1.4f, 1.f, slid));
    if (knob) {
        // In a box of 100 by 40 the knob's centre runs from 20 to 80, and back when turned off.
        const float x = Lerp(box.h / 2, box.w - box.h / 2, on ? slid : 1 - slid);
        draw(knob, {x, box.h / 2 + 1}, box.h * 1.1f);
    }
}
