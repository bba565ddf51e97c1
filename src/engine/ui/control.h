#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"

/// A widget that a finger can work. It gets the touches on itself and on all below it, one finger
/// at a time. Points are in its own space, from its top left corner.
class Control : public Image {
public:
    bool IsPressed() const { return pressed; }
    /// The handlers that its layout named.
    const std::vector<const LayoutEvent*>& Events() const { return events; }

protected:
    virtual void FingerDown(Vec2 /*point*/) {}
    /// Every step from the one in which the finger came down until it lifts.
    virtual void FingerHeld(Vec2 /*point*/) {}
    virtual void FingerUp() {}
    /// After `FingerUp`, if the finger lifted on the control and no list took it away to scroll.
    virtual void Click() {}
    /// Whether that key, by its scancode's name, works this control.
    virtual bool HasHotkey(std::string_view /*key*/) const { return false; }

    void BindEvent(Binder& layout, std::string_view attribute, LayoutEvent& event) {
        layout.Event(attribute, event);
        if (!event.HandlerName().empty()) events.push_back(&event);
    }

private:
    friend class Touches;

    std::vector<const LayoutEvent*> events;
    bool pressed = false;
};
