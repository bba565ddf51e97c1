#pragma once

#include "engine/ui/control.h"

/// <scroll>: a column, row or grid that may be longer than its rectangle. It is dragged, flung and
/// wheeled, and only the cells in view are laid out and drawn. A row scrolls sideways.
class ScrollList : public Control {
public:
    ScrollList();

    /// Pixels scrolled from the top, or from the left.
    float Offset() const { return offset; }
    void SetOffset(float pixels);
    /// How far it can scroll.
    float Range();
    /// 1 is the top and 0 the bottom; a row has 0 at the left.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);
    void ScrollToStart() { SetOffset(0); }
    /// Scrolls the least that shows all of a widget below it, or so that it lies in the middle.
    void Reveal(Widget& cell);
    void CentreOn(Widget& cell);
    /// Scrolls so that a widget below it begins at the start of the view, as far as the list goes.
    void StartAt(Widget& cell);

    /// 0 for x, 1 for y.
    int Axis() const { return flow == Flow::Row ? 0 : 1; }

protected:
    Vec2 Arrange() override;
    void Paint(Painter& painter, bool greyed) override;
    void FingerDown(Vec2 point) override;
    void FingerHeld(Vec2 point) override;

private:
    void Update() override;
    Rect PlaceOf(Widget& cell);

    float offset = 0;
    float range = 0;
    /// Pixels a step.
    float speed = 0;
    float fingerAt = 0;
};
