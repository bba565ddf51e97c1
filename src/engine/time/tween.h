#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/ease.h"

struct TweenState;

/// A value on its way, in game time: `Tween::MoveX(object, 4, 0.25f).SetEase(Ease::Linear)`.
/// It reads its start value after its delay, runs on while its object is hidden, and ends with the
/// object. This is a handle: dropping it leaves the tween running.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(GameObject& object, Vec2 to, float seconds);
    static Tween MoveX(GameObject& object, float to, float seconds);
    static Tween MoveY(GameObject& object, float to, float seconds);
    static Tween MoveLocal(GameObject& object, Vec2 to, float seconds);
    static Tween Scale(GameObject& object, Vec2 to, float seconds);
    static Tween Scale(GameObject& object, float to, float seconds);
    /// Turns the shortest way to a local angle.
    static Tween Rotate(GameObject& object, float to, float seconds);
    /// Turns to a local angle by the plain difference, which may pass 360.
    static Tween RotateBeyond360(GameObject& object, float to, float seconds);
    /// Changes nothing: for its completion.
    static Tween Wait(GameObject& object, float seconds);

    /// Drives any number, vector or colour that belongs to `object`.
    template <class T, class Get, class Set>
    static Tween Value(GameObject& object, Get get, Set set, T to, float seconds) {
        return Tween(object, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(t == 1 ? to : static_cast<T>(*from + (to - *from) * t));
        });
    }

    /// Fades, tints or fills through a getter and a setter:
    /// `Tween::Property(*bar, &Image::fillAmount, &Image::SetFill, 1.f, 0.3f)`.
    template <class C, class Get, class Set, class T>
    static Tween Property(C& component, Get get, Set set, T to, float seconds) {
        return Value(
            component.Object(), [&component, get] { return std::invoke(get, component); },
            [&component, set](const T& value) { std::invoke(set, component, value); }, to, seconds);
    }

    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `kForever`.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    /// Runs in real time, also while the game is paused.
    Tween SetUnscaled() const;
    /// A tween with an id stays after its end, to be found and restarted.
    Tween SetId(std::string id) const;
    /// Called at the end, if `owner` still exists; not when the tween is killed.
    Tween OnComplete(const Tracked& owner, std::function<void()> action) const;

    bool IsPlaying() const;
    /// Stops it where it is, for good.
    void Kill() const;
    /// Goes back to the start value and stands still.
    void Rewind() const;
    void Restart() const;

    static Tween Find(const GameObject& object, std::string_view id);
    /// Kills the tweens of the object and of all below it.
    static void KillAll(const GameObject& object);

private:
    Tween(GameObject& object, float seconds, std::function<void(float)> apply);
    explicit Tween(std::weak_ptr<TweenState> existing) : state(std::move(existing)) {}
    Tween Change(const std::function<void(TweenState&)>& change) const;

    std::weak_ptr<TweenState> state;
};

/// Advances the world's tweens in the order of their making, so the newest has the last word.
class TweenRunner {
public:
    void Step();

private:
    friend class Tween;
    std::vector<std::shared_ptr<TweenState>> tweens;
};
