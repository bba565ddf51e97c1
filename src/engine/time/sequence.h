#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/ref.h"

// What a sequence can wait for. Waits carry nothing over to the next.

/// Game time: at least one step, and never while the time scale is 0.
struct Seconds {
    float value;
};
/// Real time, counted in steps.
struct RealSeconds {
    float value;
};
struct NextFrame {};
/// After the late updates.
struct EndOfFrame {};
/// Asked once a step, from the next step on.
struct Until {
    std::function<bool()> holds;
};

struct SequenceRun;

/// Timed behaviour, written as a coroutine and run by `Component::StartSequence`. Take parameters
/// by value and never make one from a capturing lambda. A sequence may `co_await` another. One that
/// is a member of a `Tracked` class also ends with its own object, whichever component hosts it.
class [[nodiscard]] Sequence {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Suspends, and goes on with `next`.
    struct Transfer : std::suspend_always {
        std::coroutine_handle<> next;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            return next;
        }
    };

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
        explicit promise_type(Self&& self, Args&&...) : owner(self.Life()) {}

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        Transfer final_suspend() const noexcept;
        void return_void() {}
        static void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds wait) const;
        std::suspend_always await_transform(RealSeconds wait) const;
        std::suspend_always await_transform(NextFrame) const;
        std::suspend_always await_transform(EndOfFrame) const;
        std::suspend_always await_transform(Until wait) const;
        Transfer await_transform(Sequence&& inner) const;

        Lifetime owner;
        SequenceRun* run = nullptr;
    };
    // NOLINTEND(readability-identifier-naming)

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Sequence() {
        if (handle) handle.destroy();
    }

private:
    friend class SequenceRunner;
    explicit Sequence(Handle frame) : handle(frame) {}
    Handle handle;
};

/// A started sequence. Dropping the handle leaves it running.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> started) : run(std::move(started)) {}

    bool IsRunning() const;
    /// From inside the sequence, it still runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<SequenceRun> run;
};
