/*
 * Turns changes of a component's flags into its lifecycle calls and hands its sequences to the
 * current world. WakeIfActive has to come before RefreshRunning, because a component that has not
 * awoken does not count as running.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"
#include "engine/time/sequence_runner.h"

namespace {
Sequence CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}
}  // namespace

void Component::SetEnabled(bool value) {
    isEnabled = value;
    if (owningObject) RefreshRunning();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!owningObject->ActiveInHierarchy()) return {};
    return World::Current().Sequences().Start(*this, std::move(sequence), false);
}

SequenceHandle Component::After(float seconds, std::function<void()> action) {
    return StartSequence(CallAfter(seconds, std::move(action)));
}

SequenceHandle Component::DelayedTask(float seconds, std::function<void()> action) {
    return World::Current().Sequences().Start(*this, CallAfter(seconds, std::move(action)), true);
}

void Component::WakeIfActive() {
    if (hasAwoken || hasEnded || !owningObject->ActiveInHierarchy()) return;
    // Set before the call, so that an Awake which shows its object again cannot run twice.
    hasAwoken = true;
    World::Call(*this, &Component::Awake);
}

void Component::RefreshRunning() {
    const bool running = hasAwoken && !hasEnded && isEnabled && owningObject->ActiveInHierarchy();
    if (running == isRunning) return;
    // Stored before the callback, which may call SetEnabled and come back in here; it then
    // compares against the new state.
    isRunning = running;
    if (running) World::Current().Enlist(*this);
    World::Call(*this, running ? &Component::OnEnable : &Component::OnDisable);
}
