#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/ui/control.h"

class Text;

/// <button>: a face with an optional icon and label. It squashes under the finger, and turns grey
/// and swallows touches unused while it is not `interactable`.
class Button : public Control {
public:
    Button();

    void SetInteractable(bool value) { interactable = value; }
    /// What `text` or `key`, and `icon`, made; empty without them.
    Ref<Text> Label() const { return label; }
    Ref<Image> Icon() const { return icon; }
    bool HasHotkey(std::string_view key) const override;

    Signal<> onDown;
    /// Every step while it is held, starting with the step of `onDown`.
    Signal<> onHeld;
    /// Follows every `onDown`, also if the button was hidden or the finger slid off meanwhile.
    Signal<> onUp;
    Signal<> onClick;

protected:
    void Bind(Binder& layout) override;
    Vec2 OwnSize(Vec2 room) override;
    bool LooksDisabled() const override { return grey || !interactable; }
    Rect TouchArea() const override;
    void FingerDown(Vec2 point) override;
    void FingerHeld(Vec2 point) override;
    void FingerUp() override;
    void Click() override;

    /// Gives it its label, if it has none yet.
    Text& MakeLabel();

    bool squashes = true;

private:
    std::vector<std::string> hotkeys;
    Ref<Text> label;
    Ref<Image> icon;
    float labelSize = 28;
    LayoutEvent downEvent, heldEvent, upEvent, clickEvent;
};
