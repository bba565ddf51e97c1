#pragma once

#include "engine/anim/performer.h"
#include "engine/base/math.h"
#include "engine/ui/widget.h"

/// `<figure look="0" clip="stance" aura="true" size="300 380"/>`: a living fighter that stands on
/// the bottom edge of its rectangle, as large as fits. Weapons, wings and the aura may reach
/// beyond.
class Figure : public Widget, public Performer {
public:
    Figure() { Play("stance", true, 0); }

    /// Plays a clip; a widget's motion is `Widget::Play`.
    using Performer::Play;
    void SetAura(bool on) { aura = on; }
    /// A locked hero is only a dark shape.
    void SetLocked(bool value) { locked = value; }

    /// Draws `performer` as a figure in `box` would.
    static void DrawFitted(Painter& painter, Rect box, const Performer& performer, bool withAura);

protected:
    void Bind(Binder& layout) override;
    void Paint(Painter& painter, bool grey) override;

private:
    void Animate() override;

    bool aura = false;
    bool locked = false;
};
