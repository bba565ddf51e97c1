#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/ui/control.h"

/// Follows every finger and key from the control that it came down on until it lifts.
class Touches {
public:
    struct Event {
        enum class Kind { Down, Move, Up, Wheel, Text, ReleaseAll };

        Kind kind = Kind::Down;
        /// A key is a finger with a name. Typed text travels in the name too.
        int finger = 0;
        std::string name;
        Vec2 point{};
        float notches = 0;
    };

    void Queue(Event event) { queue.push_back(std::move(event)); }
    void Step();

private:
    struct Hold {
        int finger = 0;
        std::string key;
        /// Where it came down, and the control that it works now.
        Ref<Widget> widget;
        Ref<Control> control;
        Affine toControl;
        Vec2 start{};
        Vec2 point{};
        bool isNew = true;
        bool isStickKey = false;
    };

    /// False if the event has to wait for the next step.
    bool Deliver(const Event& event);
    void PressPoint(const Event& event);
    void PressKey(const std::string& key);
    static void Grab(Hold& hold, Control& control);
    static void ScrollIfDragged(Hold& hold);
    static void LetGo(Hold& hold);
    void Lift(std::vector<Hold>::iterator hold, bool mayClick);
    void PushSticks();

    std::deque<Event> queue;
    std::vector<Hold> holds;
};
