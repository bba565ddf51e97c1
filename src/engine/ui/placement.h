#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/widget.h"

class Control;

/// Where one widget, or one drawable under a widget, ends up on the canvas, with all that it takes
/// over from those above it. Drawing and touching read the same list of these.
class Placement {
public:
    /// The eye sees motions as they are now; touches and checks see them settled.
    enum class Moment { Now, Settled };
    enum class Reach { InView, ScrolledAwayToo };

    /// All that is active, from the back to the front.
    static std::vector<Placement> All(Moment moment, Reach reach = Reach::InView);
    /// One widget, settled, be it shown or not.
    static Placement Of(Widget& widget);
    /// The upright boxes around several widgets, settled, as `Of` gives them one by one.
    static std::vector<Rect> BoundsOf(std::span<Widget* const> widgets);
    /// The topmost that takes a touch at that point, if any.
    static const Placement* At(const std::vector<Placement>& all, Vec2 point);

    /// The upright box around the widget.
    Rect Bounds() const { return transform.Bounds(widget->Box()); }
    /// The control that a touch on it works, if any.
    Control* Target() const;
    void Draw(Painter& painter) const;

    /// One of these two is set.
    Widget* widget = nullptr;
    Drawable* drawable = nullptr;
    /// From the widget's top left corner, or the drawable's origin, to the canvas.
    Affine transform;
    Rect clip;
    float alpha = 1;
    /// What the looping fades on it and above it leave of `alpha` on average; the eye sees
    /// them play, which `alpha` leaves out when settled.
    float loopedAlpha = 1;
    float shine = 0;
    int order = 0;
    bool clipped = false;
    /// A motion holds it, or one above it, away from its place.
    bool movedAway = false;
    bool grey = false;
    bool touchable = true;
    bool interactable = true;

private:
    static Placement WholeCanvas();
    /// With the placements inside the parents already found, when `insides` keeps them.
    static Placement Of(Widget& widget, std::map<const Widget*, Placement>* insides);
    /// Called on what a parent hands down: the placement of one child.
    Placement Child(Widget& child, Moment moment) const;
    /// Arranges the widget's children, and gives what it hands down to them.
    Placement Inside() const;
    void Collect(const GameObject& object, Moment moment, std::vector<Placement>& all) const;
    void CollectScenery(const GameObject& object, const Affine& origin, Moment moment,
                        std::vector<Placement>& all) const;
    void DrawShine(Painter& painter) const;

    Reach reach = Reach::InView;
};
