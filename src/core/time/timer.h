#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/time/calendar.h"

namespace Core::Timer {

/// A named one-shot countdown on the calendar clock. Its start and finish are saved, so it runs on
/// while the game is closed. The callback belongs to this object and ends with it; to keep one as
/// a member whose name is known only later, use `std::optional<Timer>` and `emplace`.
class Timer : public Tracked {
public:
    /// Added to the name for the keys of the two saved instants.
    static constexpr std::string_view STARTTIME = "_start_time";
    static constexpr std::string_view FINISHTIME = "_finish_time";

    explicit Timer(const std::string& timeKey);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// The callback runs once, in the first step after the finish.
    void Start(float seconds, std::function<void()> callback);
    /// Resumes a saved countdown; does nothing if there is none.
    void Init(std::function<void()> callback);
    /// Forgets the countdown without calling back.
    void Stop();

    /// The present moment, for a timer that is not running.
    DateTime GetStartTime() const;
    DateTime GetFinishTime() const;
    /// Negative once the finish has passed.
    TimeSpan GetTimeLeft() const;
    /// A timer that was never started is over.
    bool IsTimeOver() const;

private:
    void Tick();

    std::string startKey;
    std::string finishKey;
    std::function<void()> timeOvercallback;
};

}  // namespace Core::Timer
