#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/draw/drawable.h"
#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

class Motion;
class Painter;

/// A rectangle of a screen: <screen>, <group>, <row>, <column> and <grid>, and the base of all
/// other widgets. Screens are y-down, in design pixels. The parent's layout gives the rectangle,
/// and the object's position, rotation and scale move, turn and scale it about its pivot.
///
/// Layout is worked out only when something is drawn, touched or asked for, so the public fields
/// can be changed at any time and a step in which nobody looks costs nothing.
class Widget : public Component, public OutsideWorld {
public:
    /// The nearest widget above this one; none for the root of a screen.
    Widget* ParentWidget() const;

    /// Where the layout puts it, from its parent's top left corner, before its own transform.
    Rect LayoutRect();
    /// The upright box around it on the screen, as it will lie once its motions have settled.
    Rect ScreenRect();
    Vec2 ScreenCentre() { return ScreenRect().Centre(); }
    /// Sets the object's position so that the widget's centre lies on a point of the screen.
    void MoveCentreTo(Vec2 screenPoint);

    /// Starts the motion of that name on this widget from its beginning: one of its <motion>
    /// children, or else one from assets/motions.xml.
    void Play(std::string_view motion);
    void Stop(std::string_view motion);
    /// A screen's opening and closing: replays the `motion`s, or plays the `hide` motions, of this
    /// widget and all below it.
    void PlayShow();
    void PlayHide();

    void SetAlpha(float value) { alpha = value; }

    Extent size;
    /// The least that an automatic or `fill` size takes, in pixels or as a share of the room: room
    /// for its `fill` children beyond its content, so it holds only while one of them is shown.
    Extent least;
    /// Where it lies in its parent; the centre if not set. In a row, column or grid, a child with
    /// an anchor leaves the flow and lies over the others.
    std::optional<Spot> anchor;
    Spot pivot;
    Edges margin;

    Flow flow = Flow::Stack;
    Edges padding;
    Vec2 gap{};
    /// Where the content lies when it is smaller than the widget.
    Spot align;
    /// A grid's columns; with 0, as many as fit.
    int columns = 0;

    /// Of it and all below it.
    float alpha = 1;
    bool clip = false;
    /// It paints over the whole canvas, so that nothing behind it need be drawn.
    bool opaque = false;
    /// When set, it and all below it are drawn and hit above everything of a lower order.
    std::optional<int> sortOrder;

    /// Whether a touch on its own rectangle ends here.
    bool swallowsTouches = false;
    /// When false, touches fall through it and all below it.
    bool touchable = true;
    /// When false, touches on it and all below it are swallowed unused.
    bool interactable = true;

protected:
    void Bind(Binder& layout) override;

    /// The size of what it shows by itself, given the room it has.
    virtual Vec2 OwnSize(Vec2 /*room*/) { return {}; }
    /// Draws it, under its children, with the origin on its top left corner.
    virtual void Paint(Painter& /*painter*/, bool /*grey*/) {}
    /// Gives each child its rectangle, and says how far they are scrolled.
    virtual Vec2 Arrange();
    /// Whether it and all below it are drawn without their colours.
    virtual bool LooksDisabled() const { return false; }
    /// Where touches reach it, from its top left corner.
    virtual Rect TouchArea() const { return Box(); }

    /// Its rectangle as last laid out, with the origin on its top left corner.
    Rect Box() const { return {0, 0, rect.w, rect.h}; }

    /// Whether an automatic size gives way when there is too little room.
    bool shrinks = true;

private:
    friend class Layout;
    friend class Motion;
    friend class Placement;

    Motion& AddMotion(std::string_view clipName);

    Rect rect;
    std::string hideMotion;
    std::vector<Ref<Motion>> motions;
};
