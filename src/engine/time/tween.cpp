/*
 * Keeps running tweens as shared states in the world's TweenRunner, while Tween handles hold only
 * weak pointers to them. The factory functions wrap a getter and a setter into one function of the
 * eased share, and the setters reach the state through Change. Each Step advances the live tweens,
 * then drops those that are killed, orphaned, or finished without an id.
 */
#include "engine/time/tween.h"

#include "engine/scene/world.h"

// The Tween constructor fills the first three members by position, so object, seconds and apply
// must stay first and in this order.
struct TweenState {
    void Advance();

    Ref<GameObject> object;
    float seconds = 0;
    std::function<void(float)> apply;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    bool unscaled = false;
    std::string id;
    Lifetime listener;
    std::function<void()> onComplete;

    double elapsed = 0;
    bool playing = true;
    bool killed = false;
};

void TweenState::Advance() {
    constexpr double kSlack = 1e-5;
    elapsed += unscaled ? Time::kStep : Time::Delta();
    const double time = elapsed - delay;
    if (time < 0) return;

    // A negative number of passes never finishes, unless the duration is 0 or less. With 0 passes
    // the tween jumps to its end value as soon as the delay is over.
    const bool done = seconds <= 0 || (passes >= 0 && time + kSlack >= double{seconds} * passes);
    // With passes of 0.5 s, a time of 0.6 lies in pass 1 at share 0.2, which Yoyo turns into 0.8.
    // A Yoyo of two passes finishes in pass 1 at share 0, back at its start value.
    const int pass = done ? std::max(passes, 1) - 1 : ToInt(time / seconds);
    const float share = done ? 1.f : static_cast<float>(time / seconds - pass);
    const bool backwards = loop == Tween::Loop::Yoyo && pass % 2 == 1;
    // Cleared before the calls below, so that an onComplete that restarts this tween is not
    // overruled.
    playing = !done;
    apply(Eased(ease, backwards ? 1 - share : share));
    if (done && listener.Alive()) onComplete();
}

void TweenRunner::Step() {
    // Tweens made by a setter or a completion during this pass get their first advance in the next
    // one.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.playing && !tween.killed && tween.object) {
            Guarded("tween", [&tween] { tween.Advance(); });
        }
    }
    // Removal waits until the loop is over, because callbacks may kill tweens while it runs.
    std::erase_if(tweens, [](const auto& tween) {
        return tween->killed || !tween->object || (!tween->playing && tween->id.empty());
    });
}

Tween::Tween(GameObject& object, float seconds, std::function<void(float)> apply) {
    state = World::Current().Tweens().tweens.emplace_back(
        std::make_shared<TweenState>(object, seconds, std::move(apply)));
}

// The lambdas hold a plain reference to the object. Step and Change test the state's own reference
// before calling apply, so these do not run once the object is gone.
Tween Tween::Move(GameObject& object, Vec2 to, float seconds) {
    return Value(
        object, [&object] { return object.Position(); },
        [&object](Vec2 position) { object.SetPosition(position); }, to, seconds);
}

// Takes the current y at every step, so a MoveY can run on the same object at the same time.
Tween Tween::MoveX(GameObject& object, float to, float seconds) {
    return Value(
        object, [&object] { return object.Position().x; },
        [&object](float x) { object.SetPosition({x, object.Position().y}); }, to, seconds);
}

Tween Tween::MoveY(GameObject& object, float to, float seconds) {
    return Value(
        object, [&object] { return object.Position().y; },
        [&object](float y) { object.SetPosition({object.Position().x, y}); }, to, seconds);
}

Tween Tween::MoveLocal(GameObject& object, Vec2 to, float seconds) {
    return Value(
        object, [&object] { return object.localPosition; },
        [&object](Vec2 position) { object.localPosition = position; }, to, seconds);
}

Tween Tween::Scale(GameObject& object, Vec2 to, float seconds) {
    return Value(
        object, [&object] { return object.localScale; },
        [&object](Vec2 scale) { object.localScale = scale; }, to, seconds);
}

Tween Tween::Scale(GameObject& object, float to, float seconds) {
    return Scale(object, Vec2{to, to}, seconds);
}

Tween Tween::Rotate(GameObject& object, float to, float seconds) {
    // The start is rewritten to lie next to the target: from 350 to 10 the shortest difference is
    // 20, so the angle runs from -10 to 10.
    return Value(
        object, [&object, to] { return to - DeltaAngle(object.localRotation, to); },
        [&object](float angle) { object.localRotation = angle; }, to, seconds);
}

// From 0 to 720 this makes two full turns.
Tween Tween::RotateBeyond360(GameObject& object, float to, float seconds) {
    return Value(
        object, [&object] { return object.localRotation; },
        [&object](float angle) { object.localRotation = angle; }, to, seconds);
}

Tween Tween::Wait(GameObject& object, float seconds) {
    return {object, seconds, [](float) {}};
}

// A handle that is empty, or whose tween or object is gone, is ignored without notice, so chained
// calls need no checks.
Tween Tween::Change(const std::function<void(TweenState&)>& change) const {
    if (const auto tween = state.lock(); tween && tween->object) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Change([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Change([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return Change([&](TweenState& tween) {
        tween.passes = count;
        tween.loop = kind;
    });
}

Tween Tween::SetUnscaled() const {
    return Change([](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::SetId(std::string id) const {
    return Change([&](TweenState& tween) { tween.id = std::move(id); });
}

// Holds one action; a second call replaces the first along with its owner.
Tween Tween::OnComplete(const Tracked& owner, std::function<void()> action) const {
    return Change([&](TweenState& tween) {
        tween.listener = owner.Life();
        tween.onComplete = std::move(action);
    });
}

// Also true during the delay.
bool Tween::IsPlaying() const {
    const auto tween = state.lock();
    return tween && tween->object && tween->playing && !tween->killed;
}

void Tween::Kill() const {
    Change([](TweenState& tween) { tween.killed = true; });
}

// The delay runs again after a restart. A start value already read is kept; if none was read yet,
// apply(0) reads it now. Without an id, the tween is dropped at the next Step unless it is
// restarted before.
void Tween::Rewind() const {
    Change([](TweenState& tween) {
        tween.elapsed = 0;
        tween.playing = false;
        tween.apply(0);
    });
}

void Tween::Restart() const {
    // Rewind clears playing, so the flag must be set after it.
    Rewind();
    Change([](TweenState& tween) { tween.playing = true; });
}

// Also finds finished tweens that kept their id; with duplicates, the one made first wins.
Tween Tween::Find(const GameObject& object, std::string_view id) {
    for (const auto& tween : World::Current().Tweens().tweens) {
        if (tween->object == &object && tween->id == id && !tween->killed) return Tween(tween);
    }
    return {};
}

// Only marks the tweens and leaves the list as it is, so a callback may call this while Step is
// looping.
void Tween::KillAll(const GameObject& object) {
    for (const auto& tween : World::Current().Tweens().tweens) {
        if (tween->object && tween->object->IsWithin(object)) tween->killed = true;
    }
}
