#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/sequence.h"

class Component;

/// One started sequence: its frames, its host and what it waits for.
struct SequenceRun {
    enum class Wait { GameTime, RealTime, Frame, FrameEnd, Condition };

    void Await(Wait what, float seconds = 0);

    std::optional<Sequence> outermost;
    /// The outermost coroutine first, then those that it is waiting for.
    std::vector<Sequence::Handle> frames;
    Ref<Component> host;
    /// The host's count of stops when this began; absent for a task that outlasts them.
    std::optional<unsigned> epoch;
    bool stopped = false;

    Wait wait = Wait::Frame;
    double secondsLeft = 0;
    std::function<bool()> condition;
    std::int64_t waitingSince = 0;
};

/// Resumes the world's sequences in the order in which they were started.
class SequenceRunner {
public:
    SequenceHandle Start(Component& host, Sequence sequence, bool survivesHiding);
    void Step();
    void EndStep();
    /// Unwinds every sequence that has ended or lost its host. Not from inside a sequence.
    void Sweep();

    static bool IsAlive(const SequenceRun& run);

private:
    static bool IsDue(SequenceRun& run);
    static void Resume(SequenceRun& run);

    std::vector<std::shared_ptr<SequenceRun>> runs;
};
