/*
 * Reads a widget's fields from its layout element, answers where the widget lies, and starts and
 * stops its motions by name. Geometry is left to Placement and Layout, which are asked at the time
 * of the call. Motions are components on the widget's own object, and `motions` refers to those
 * that AddMotion made. Bind marks the ones for the opening, which PlayShow replays, while PlayHide
 * plays the one named in `hideMotion`.
 */
#include "engine/ui/widget.h"

#include "engine/scene/binder.h"
#include "engine/ui/layout.h"
#include "engine/ui/motion.h"
#include "engine/ui/placement.h"

REGISTER_ELEMENT("screen", Widget);
REGISTER_ELEMENT("group", Widget);
REGISTER_ELEMENT("row", Widget);
REGISTER_ELEMENT("column", Widget);
REGISTER_ELEMENT("grid", Widget);

void Widget::Bind(Binder& layout) {
    const std::string& kind = layout.Element().kind;
    ParseText(kind, flow);
    // Read ahead of the other values, because the default size below depends on whether there is
    // an anchor.
    layout.Value("anchor", anchor);
    // A bare group only gathers its children, and must not come between them and their anchors.
    const Widget* parent = ParentWidget();
    const bool isLayer = kind == "group" && !anchor && (!parent || parent->flow == Flow::Stack);
    if (kind == "screen" || isLayer) size = Extent::Fill();

    layout.Value("size", size);
    layout.Value("width", size.width);
    layout.Value("height", size.height);
    layout.Value("minWidth", least.width);
    layout.Value("minHeight", least.height);
    layout.Value("pivot", pivot);
    layout.Value("margin", margin);
    layout.Value("flow", flow);
    layout.Value("padding", padding);
    layout.Value("gap", gap);
    layout.Value("align", align);
    layout.Value("columns", columns);
    layout.Value("alpha", alpha);
    // On a figure the word names what the fighter does.
    if (kind != "figure") layout.Value("clip", clip);
    layout.Value("opaque", opaque);
    layout.Value("sortOrder", sortOrder);
    layout.Value("swallow", swallowsTouches);
    layout.Value("touchable", touchable);
    layout.Value("interactable", interactable);

    std::vector<std::string> shows;
    float delay = 0;
    // Seconds for each place in a line, and this widget's place if that is not its sibling index.
    std::vector<float> stagger{0};
    layout.Value("motion", shows);
    layout.Value("delay", delay);
    layout.Value("stagger", stagger);
    layout.Value("hide", hideMotion);
    // The sibling index goes in last, so it counts only when the layout gave no place. For the
    // third child, 0.05 alone becomes {0.05, 2} and adds 0.1 s; 0.05 and 4 become {0.05, 4, 2} and
    // add 0.2 s.
    stagger.push_back(static_cast<float>(Object().SiblingIndex()));
    if (stagger.size() > 1) delay += stagger[0] * stagger[1];
    for (const std::string& name : shows) {
        if (!MotionClip::Find(name)) layout.Fail("no motion '" + name + "'");
        Motion& motion = AddMotion(name);
        motion.onShow = true;
        motion.delay = delay;
    }
    if (!hideMotion.empty() && !MotionClip::Find(hideMotion)) {
        layout.Fail("no motion '" + hideMotion + "'");
    }
}

Widget* Widget::ParentWidget() const {
    const GameObject* parent = Object().Parent();
    return parent ? parent->GetComponentInParent<Widget>() : nullptr;
}

Vec2 Widget::Arrange() {
    Layout::Arrange(*this);
    return {};
}

Rect Widget::LayoutRect() {
    // Called for its effect on `rect`, which may be out of date until then.
    Placement::Of(*this);
    return rect;
}

Rect Widget::ScreenRect() {
    return Placement::Of(*this).Bounds();
}

void Widget::MoveCentreTo(Vec2 screenPoint) {
    Widget* parent = ParentWidget();
    // The way still to go is measured on the screen, but `localPosition` counts in the parent's
    // space. Under a parent drawn at twice its size, 10 pixels on the screen become 5 here.
    const Affine toParent = parent ? Placement::Of(*parent).transform.Inverse() : Affine{};
    Object().localPosition += toParent.ApplyToVector(screenPoint - ScreenCentre());
}

Motion& Widget::AddMotion(std::string_view clipName) {
    const MotionClip* found = MotionClip::Find(clipName);
    if (!found) throw std::invalid_argument("no motion '" + std::string(clipName) + "'");
    Motion& motion = Object().AddComponent<Motion>();
    motion.name = clipName;
    motion.clip = *found;
    motions.emplace_back(motion);
    return motion;
}

void Widget::Play(std::string_view motion) {
    // The first motion of that name wins. If there is none, AddMotion makes one that stays for the
    // next call, or throws when no clip has the name.
    for (const Ref<Motion>& own : motions) {
        if (own && own->name == motion) return own->Restart();
    }
    AddMotion(motion).Restart();
}

void Widget::Stop(std::string_view motion) {
    for (const Ref<Motion>& own : motions) {
        if (own && own->name == motion) own->Stop();
    }
}

void Widget::PlayShow() {
    for (Widget* widget : Object().GetComponentsInChildren<Widget>()) {
        // A hide motion from the last closing must not work against the opening.
        if (!widget->hideMotion.empty()) widget->Stop(widget->hideMotion);
        for (const Ref<Motion>& motion : widget->motions) {
            // Looping motions are left to run on, as they have no beginning worth replaying.
            if (motion && motion->onShow && !motion->clip.loop) motion->Restart();
        }
    }
}

void Widget::PlayHide() {
    for (Widget* widget : Object().GetComponentsInChildren<Widget>()) {
        const bool hides = !widget->hideMotion.empty() && widget->Object().ActiveInHierarchy();
        if (hides) widget->Play(widget->hideMotion);
    }
}
