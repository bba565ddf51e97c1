#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

class Widget;

/// Sends coins or gems flying from the middle of the screen to their counter. It is for the eye
/// alone: the balance has changed already.
class GiftFlight : public Component {
public:
    /// The counter is the topmost shown picture named "counter" with that icon. Without one nothing
    /// flies.
    void Launch(const std::string& icon, int amount);

private:
    void Bind(Binder& layout) override;
    Sequence IEFly(std::string icon, Ref<Widget> counter, float delay);

    Blueprint piece;
};
