// The driver's fingers and keys.

#include <glm/common.hpp>

#include "app/game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stick.h"
#include "platform/window.h"
#include "playtest/driver.h"
#include "playtest/options.h"
#include "playtest/report.h"
#include "playtest/targets.h"

namespace {

using Kind = InputEvent::Kind;

/// How far from the stick's centre a thumb pushes it fully, in design pixels.
constexpr float kStickReach = 56;

// Scales design pixels to screen pixels: on a canvas 800 wide shown on a screen 1600 wide, x 100
// becomes 200.
void Touch(Game& game, Kind kind, int finger, Vec2 point) {
    game.Handle({kind, finger, point * Vec2(runOptions.size) / Canvas::Size()});
}

// Climbs from the covering object to the nearest ancestor that has a target name or a class to
// show for a message.
std::string Describe(const GameObject& cover) {
    for (const GameObject* object = &cover; object; object = object->Parent()) {
        if (std::string name = TargetName(*object); !name.empty()) return name;
        if (std::string classes = ClassesOn(*object); !classes.empty()) return classes;
    }
    return "another widget";
}

}  // namespace

std::string Driver::Obstacle(Widget& widget) {
    Canvas::ScrollIntoView(widget);
    return ObstacleInPlace(widget);
}

std::string Driver::ObstacleInPlace(Widget& widget) {
    const Vec2 point = widget.ScreenCentre();
    // Clamping leaves a point on the screen unchanged, so any change means it lies outside. The
    // edge itself counts as inside.
    if (point != glm::clamp(point, Vec2(0), Canvas::Size())) return "is off the screen";

    // A label or an icon stands for the control around it, and a cell for the one inside it.
    const GameObject& object = widget.Object();
    const Control* own = object.GetComponentInParent<Control>();
    const Control* worked = Canvas::ControlAt(point);
    // A control nested in the target counts only if the target is no control itself; otherwise a
    // button lying inside another would pass for the outer one.
    if (worked && (worked == own || (own != &widget && worked->Object().IsWithin(object))))
        return {};

    const Widget* hit = Canvas::WidgetAt(point);
    if (!hit) return "takes no touches";
    // No suitable control answered at this point, yet the topmost widget belongs to the target, so
    // nothing foreign is in the way.
    const bool isOwn = hit == own || hit->Object().IsWithin(object);
    return isOwn ? "is disabled" : "is covered by " + Describe(hit->Object());
}

Vec2 Driver::Reach(std::string_view target) {
    if (TheGame().InBackground()) throw Failure("the game is in the background");
    // Several widgets may share a handler, as a close button and the shade behind it do.
    if (!target.ends_with(']')) {
        // Takes the first match that a finger could work. If none will do, the code below picks
        // one widget to explain the failure. A target ending in an index already names a single
        // widget and skips this search.
        for (const GameObject* object : FindTargets(target)) {
            Widget* widget = object->ActiveInHierarchy() ? object->GetComponent<Widget>() : nullptr;
            if (widget && Obstacle(*widget).empty()) return widget->ScreenCentre();
        }
    }
    Widget& widget = ShownWidget(target);
    if (const std::string obstacle = Obstacle(widget); !obstacle.empty()) {
        throw Failure("{} {}", target, obstacle);
    }
    // Read only after Obstacle, which may have scrolled the widget to another place.
    return widget.ScreenCentre();
}

void Driver::Tap(std::string_view target) {
    TapAt(Reach(target));
}

bool Driver::TryTap(std::string_view target) {
    // Outside the try block, so that a game that is not running still throws, while a target out
    // of reach merely gives false.
    TheGame();
    Vec2 point{};
    try {
        point = Reach(target);
    } catch (const Failure&) {
        return false;
    }
    TapAt(point);
    return true;
}

void Driver::TapAt(Vec2 point) {
    const int finger = nextFinger++;
    // Down and up each get a step, so the game never meets both in the same one.
    for (const Kind kind : {Kind::FingerDown, Kind::FingerUp}) {
        Touch(TheGame(), kind, finger, point);
        Step();
    }
}

void Driver::Press(std::string_view target) {
    if (held.contains(target)) throw Failure("{} is already pressed", target);
    // Reach may throw, so it comes before the target is recorded as held.
    const Finger finger{nextFinger++, Reach(target)};
    held.emplace(target, finger);
    Touch(*game, Kind::FingerDown, finger.id, finger.point);
    Step();
}

void Driver::Release(std::string_view target) {
    const auto entry = held.extract(std::string(target));
    if (!entry) throw Failure("{} is not pressed", target);
    // The finger lifts where it went down, even if the widget has moved or vanished since, so no
    // target is looked up here.
    Touch(TheGame(), Kind::FingerUp, entry.mapped().id, entry.mapped().point);
    Step();
}

void Driver::PushStick(Vec2 direction) {
    TheGame();
    Stick* stick = World::FindActive<Stick>();
    // The stick lets go of a thumb when it is hidden or covered for a moment.
    if (thumb && (direction == Vec2(0) || !stick || !stick->IsPressed())) {
        Touch(*game, Kind::FingerUp, thumb->id, thumb->point);
        thumb.reset();
    }
    if (direction == Vec2(0)) return;
    // By now a thumb left from an earlier push has been lifted, so the failure leaves none behind.
    if (!stick) throw Failure("no stick is shown");
    if (!thumb) {
        // The thumb keeps the point where it landed, and each push is measured from there, so
        // repeated pushes do not add up.
        thumb = {nextFinger++, stick->ScreenCentre()};
        Touch(*game, Kind::FingerDown, thumb->id, thumb->point);
    }
    // Screen y runs downwards, hence the sign: pushing (0, 1) moves the thumb 56 design pixels
    // above its starting point.
    Touch(*game, Kind::FingerMove, thumb->id,
          thumb->point + Vec2(direction.x, -direction.y) * kStickReach);
}

void Driver::KeyDown(const std::string& key) {
    if (!Window::IsKeyName(key)) throw Failure("no key is named \"{}\" (try J, Space, Left)", key);
    TheGame().Handle({.kind = Kind::KeyDown, .text = key});
    Step();
}

void Driver::KeyUp(const std::string& key) {
    TheGame().Handle({.kind = Kind::KeyUp, .text = key});
    Step();
}

void Driver::Type(const std::string& text) {
    TheGame();
    if (!Canvas::IsTyping()) throw Failure("no text input is being edited");
    game->Handle({.kind = Kind::Text, .text = text});
    Step();
}
