/*
 * Moves or stretches a panel, or an object that the caller gives, and runs a handler at the end.
 * The named variants wrap `Run` in a callback and go through the plain ones, so a name is looked
 * up when the movement ends and not when it starts. Handlers for the end of a movement pass
 * through `Owned`, which ties them to the life of this dialog.
 */
#include "core/toolkit/dialog_handler.h"

#include <utility>

#include "core/util/objects.h"
#include "engine/scene/binder.h"
#include "engine/time/tween.h"

namespace Core::Dialog {

REGISTER_COMPONENT(DialogHandler);

void DialogHandler::Bind(Binder& layout) {
    layout.OptionalField("rectTransform", rectTransform);
}

void DialogHandler::AddAction(std::string name, HandlerEvent handler) {
    listHandler.emplace(std::move(name), std::move(handler));
}

void DialogHandler::RemoveAction(const std::string& name) {
    listHandler.erase(name);
}

void DialogHandler::Run(std::string_view name) const {
    const auto found = listHandler.find(name);
    // A copy runs, because a handler may remove itself.
    const HandlerEvent handler = found == listHandler.end() ? nullptr : found->second;
    // An unknown name leaves an empty function here, and calling one would throw
    // `std::bad_function_call`.
    if (handler) handler();
}

void DialogHandler::RunScaleY(float end, float seconds, HandlerEvent action) {
    // The present width is passed as its own target, so only the height changes: from a scale of
    // (1, 0), an `end` of 1 leads to (1, 1).
    Tween::Scale(Panel(), {Panel().localScale.x, end}, seconds)
        .OnComplete(*this, Owned(std::move(action)));
}

void DialogHandler::RunAnimation(float x, float y, float seconds, HandlerEvent action) {
    // `MoveTo` is given no owner, unlike `OnComplete` above, so `Owned` is what keeps the action
    // from running after the dialog is gone.
    Util::Action::MoveTo(Panel(), x, y, seconds, Owned(std::move(action)));
}

void DialogHandler::RunAnimationX(float end, float seconds, HandlerEvent action) {
    RunAnimationXObject(Panel(), end, seconds, std::move(action));
}

void DialogHandler::RunAnimationY(float end, float seconds, HandlerEvent action) {
    RunAnimationYObject(Panel(), end, seconds, std::move(action));
}

void DialogHandler::RunScaleXObject(GameObject& rect, float end, float seconds,
                                    HandlerEvent action) {
    // The counterpart of `RunScaleY` for any object: here the present height is kept and the width
    // changes.
    Tween::Scale(rect, {end, rect.localScale.y}, seconds)
        .OnComplete(*this, Owned(std::move(action)));
}

void DialogHandler::RunAnimationXObject(GameObject& rect, float end, float seconds,
                                        HandlerEvent action) {
    Util::Action::MoveToX(rect, end, seconds, Owned(std::move(action)));
}

void DialogHandler::RunAnimationYObject(GameObject& rect, float end, float seconds,
                                        HandlerEvent action) {
    Util::Action::MoveToY(rect, end, seconds, Owned(std::move(action)));
}

void DialogHandler::RunAni(float x, float y, float seconds, std::string name) {
    // The lambda holds a bare `this` and relies on `RunAnimation` to wrap it in `Owned`. The name
    // is moved into the lambda because it is read only after this call has returned.
    RunAnimation(x, y, seconds, [this, key = std::move(name)] { Run(key); });
}

void DialogHandler::RunAniX(float end, float seconds, std::string name) {
    RunAnimationX(end, seconds, [this, key = std::move(name)] { Run(key); });
}

void DialogHandler::RunAniY(float end, float seconds, std::string name) {
    RunAnimationY(end, seconds, [this, key = std::move(name)] {
        // A handler stored under an empty name would run from `RunAni` and `RunAniX`, but does not
        // from here.
        if (!key.empty()) Run(key);
    });
}

DialogHandler::HandlerEvent DialogHandler::Owned(HandlerEvent action) {
    // `life` is captured by value and asked when the tween ends, before `run` can touch the
    // dialog. An empty action is accepted and does nothing.
    return [life = Life(), run = std::move(action)] {
        if (life.Alive() && run) run();
    };
}

}  // namespace Core::Dialog
