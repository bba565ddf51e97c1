/*
 * Drives coroutines through the logic steps. Start runs a sequence at once up to its first wait;
 * each co_await records in the shared SequenceRun what it waits for and suspends. Step then
 * resumes the runs that are due, and EndStep resumes those waiting for the end of the frame and
 * sweeps out the dead ones. Nested sequences form a stack in the run, of which the innermost is
 * resumed.
 */
#include "engine/time/sequence_runner.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace {
// Keeps a wait of a whole number of steps from taking one more through rounding.
constexpr double kSlack = 1e-5;
}  // namespace

void SequenceRun::Await(Wait what, float seconds) {
    wait = what;
    secondsLeft = seconds;
    waitingSince = Time::Frame();
}

std::suspend_always Sequence::promise_type::await_transform(Seconds wait) const {
    run->Await(SequenceRun::Wait::GameTime, wait.value);
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(RealSeconds wait) const {
    run->Await(SequenceRun::Wait::RealTime, wait.value);
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(NextFrame) const {
    run->Await(SequenceRun::Wait::Frame);
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(EndOfFrame) const {
    run->Await(SequenceRun::Wait::FrameEnd);
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(Until wait) const {
    run->Await(SequenceRun::Wait::Condition);
    run->condition = std::move(wait.holds);
    return {};
}

// Control passes straight into the inner sequence, so calling one costs no step of its own.
Sequence::Transfer Sequence::promise_type::await_transform(Sequence&& inner) const {
    // `inner` is a temporary of the waiting frame, so it lives as long as the wait.
    inner.handle.promise().run = run;
    run->frames.push_back(inner.handle);
    return {{}, inner.handle};
}

Sequence::Transfer Sequence::promise_type::final_suspend() const noexcept {
    // Popping comes first, so that the back of the stack is the waiting sequence, which goes on in
    // the same step. After the outermost one the stack is empty, IsAlive is false, and control
    // returns to Resume.
    run->frames.pop_back();
    if (!SequenceRunner::IsAlive(*run)) return {{}, std::noop_coroutine()};
    return {{}, run->frames.back()};
}

bool SequenceHandle::IsRunning() const {
    const auto started = run.lock();
    return started && SequenceRunner::IsAlive(*started);
}

void SequenceHandle::Stop() const {
    if (const auto started = run.lock()) started->stopped = true;
}

SequenceHandle SequenceRunner::Start(Component& host, Sequence sequence, bool survivesHiding) {
    const auto run = std::make_shared<SequenceRun>();
    // Must be set before the first Resume, because every wait writes through this pointer.
    sequence.handle.promise().run = run.get();
    run->frames.push_back(sequence.handle);
    run->outermost = std::move(sequence);
    run->host = host;
    if (!survivesHiding) run->epoch = host.sequenceEpoch;
    runs.push_back(run);
    Resume(*run);
    return SequenceHandle(run);
}

void SequenceRunner::Step() {
    // The count is fixed beforehand, so sequences started during the pass are not visited in it.
    // Indexing is needed because Start may reallocate the list; the runs themselves stay in place.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        SequenceRun& run = *runs[i];
        if (IsAlive(run) && IsDue(run)) Resume(run);
    }
}

void SequenceRunner::EndStep() {
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        SequenceRun& run = *runs[i];
        // The step in which the wait began is not checked here, so a wait for the end of the frame
        // made during Step ends in that same step.
        if (run.wait == SequenceRun::Wait::FrameEnd && IsAlive(run)) Resume(run);
    }
    Sweep();
}

void SequenceRunner::Sweep() {
    // Unwinding runs destructors, which may start sequences: finish with the list first.
    std::vector<std::shared_ptr<SequenceRun>> ended;
    for (auto& run : runs) {
        if (!IsAlive(*run)) ended.push_back(std::move(run));
    }
    std::erase(runs, nullptr);
}

bool SequenceRunner::IsAlive(const SequenceRun& run) {
    if (run.stopped || run.frames.empty() || !run.host) return false;
    if (run.epoch && *run.epoch != run.host->sequenceEpoch) return false;
    // One dead owner anywhere in the stack ends the whole run, not just its own frame.
    return std::ranges::all_of(run.frames, [](Sequence::Handle frame) {
        const Lifetime& owner = frame.promise().owner;
        return !owner.IsSet() || owner.Alive();
    });
}

bool SequenceRunner::IsDue(SequenceRun& run) {
    // Returns before any time is subtracted, so the step in which a wait begins does not count. At
    // scale 1, a wait of 0.05 s begun in step 10 counts down in steps 11, 12 and 13 and ends in
    // 13.
    if (run.waitingSince == Time::Frame()) return false;
    switch (run.wait) {
    case SequenceRun::Wait::GameTime:
        return Time::Delta() > 0 && (run.secondsLeft -= Time::Delta()) <= kSlack;
    case SequenceRun::Wait::RealTime: return (run.secondsLeft -= Time::kStep) <= kSlack;
    case SequenceRun::Wait::Frame: return true;
    case SequenceRun::Wait::FrameEnd: return false;
    case SequenceRun::Wait::Condition: break;
    }
    try {
        return run.condition();
    } catch (...) {
        run.stopped = true;
        Log::CurrentException("a sequence's condition");
        return false;
    }
}

void SequenceRunner::Resume(SequenceRun& run) {
    try {
        // An exception from a nested sequence also arrives here and not in the sequence awaiting
        // it, so it ends the whole run. The coroutine that threw cannot be resumed again, which
        // the stopped flag ensures.
        run.frames.back().resume();
    } catch (...) {
        run.stopped = true;
        Log::CurrentException("a sequence of " + run.host->ClassName());
    }
}
