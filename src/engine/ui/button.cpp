/*
 * Turns layout attributes into a button and reports each touch twice, first to the handler that
 * the layout named and then to the signal that code connects to. The icon and the label are child
 * objects, made only when something asks for them. The press and release animations take turns:
 * each is stopped before the other starts.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/ui/text.h"

REGISTER_ELEMENT("button", Button);

namespace {

/// However small its picture, a button can be touched across this.
constexpr float kLeastTouch = 56;
/// A face that fits its label is at least this large.
constexpr Vec2 kLeastFace{120, 60};

}  // namespace

Button::Button() {
    shrinks = true;
}

void Button::Bind(Binder& layout) {
    Control::Bind(layout);
    BindEvent(layout, "onClick", clickEvent);
    BindEvent(layout, "onDown", downEvent);
    BindEvent(layout, "onHeld", heldEvent);
    BindEvent(layout, "onUp", upEvent);
    layout.Value("hotkey", hotkeys);
    layout.Value("squash", squashes);
    layout.Value("fontSize", labelSize);
    // `fontSize` has to be read before this, because `MakeLabel` puts the size into the style just
    // once, when it creates the label.
    if (const std::string* text = layout.Attribute("text")) MakeLabel().SetText(*text);
    if (const std::string* key = layout.Attribute("key")) MakeLabel().SetKey(*key);

    // Without `iconSize` the icon is a square of one and a half font sizes: 28 gives 42 by 42.
    Extent iconSize = Extent::Pixels(Vec2(labelSize * 1.5f));
    layout.Value("iconSize", iconSize);
    if (const std::string* source = layout.Attribute("icon")) {
        if (!Art::Exists(*source)) layout.Fail("no picture '" + *source + "'");
        icon = GameObject::Create("icon", &Object()).AddComponent<Image>();
        // The label may exist already, so the icon is moved before it and is drawn under it.
        icon->Object().SetSiblingIndex(0);
        icon->SetSprite(*source);
        icon->size = iconSize;
    }
}

Text& Button::MakeLabel() {
    if (label) return *label;
    label = GameObject::Create("label", &Object()).AddComponent<Text>();
    label->Object().SetSiblingIndex(icon ? 1 : 0);
    label->SetStyle({.font = Font::Title, .size = labelSize, .upper = true, .outline = 0.1f});
    return *label;
}

Vec2 Button::OwnSize(Vec2 room) {
    const Vec2 picture = Control::OwnSize(room);
    // A sliced picture reports no size of its own, so a labelled face falls back to the least one.
    return label && Sprite() && picture == Vec2{} ? kLeastFace : picture;
}

Rect Button::TouchArea() const {
    // Each axis grows by itself around the same centre: 100 by 30 becomes 100 by 56.
    return Rect::Around(Box().Centre(), glm::max(Box().Size(), kLeastTouch));
}

bool Button::HasHotkey(std::string_view key) const {
    return std::ranges::find(hotkeys, key) != hotkeys.end();
}

void Button::FingerDown(Vec2) {
    if (squashes) {
        Stop("release");
        Play("press");
    }
    downEvent.Raise();
    onDown.Emit();
}

void Button::FingerHeld(Vec2) {
    heldEvent.Raise();
    onHeld.Emit();
}

void Button::FingerUp() {
    if (squashes) {
        Stop("press");
        Play("release");
    }
    upEvent.Raise();
    onUp.Emit();
}

void Button::Click() {
    clickEvent.Raise();
    onClick.Emit();
}
