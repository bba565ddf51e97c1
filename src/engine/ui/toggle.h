#pragma once

#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/ui/button.h"

/// <toggle>: a check box, a switch or a tab. Of the toggles that share a `group` at most one is on.
class Toggle : public Button {
public:
    bool IsOn() const { return on; }
    /// Raises `onChange` if that changes it, after the toggle that it turns off has raised its own.
    void SetOn(bool value);
    /// The same without raising anything.
    void SetOnSilently(bool value);

    /// Raised on turning off too.
    Signal<bool> onChange;

protected:
    void Bind(Binder& layout) override;
    void Paint(Painter& painter, bool greyed) override;
    void Click() override;

private:
    void Turn(bool value, bool notify);

    bool on = false;
    std::string group;
    /// Whether a click may turn off the one toggle of a group that is on.
    bool allowOff = false;
    std::optional<Color> offMain;
    std::optional<Color> onMain;
    /// Shown while it is on.
    Art mark;
    /// Slides to the right when it turns on.
    Art knob;
    double changedAt = -1;
    LayoutEvent changeEvent;
};
