#pragma once

#include <optional>
#include <string>

#include "data/enums.h"
#include "engine/base/signal.h"
#include "engine/scene/binder.h"
#include "engine/scene/component.h"
#include "engine/time/calendar.h"

/// One saved countdown of a `CountDownTimes`. On a text it shows the time left, and hides when
/// done:
/// `<text id="countDowns" class="CountDown" keyName="keyBonus" type="hours" initTime="2"
/// onDone=/>`.
class CountDown : public Component {
public:
    /// Loads it from the save, starting it first if it was never saved.
    void Init(bool onWallClock);
    /// Back to its full length.
    void ResetTime();
    void Step();
    /// Stands still, with the time left on show.
    void SetDone();
    /// By the save, whatever it has counted.
    bool IsOver() const { return SinceEnd().value_or(TimeSpan{}).ticks > 0; }

    void Bind(Binder& layout) override;

    std::string keyName;
    /// The unit of `initTime`.
    TimeType type = TimeType::Seconds;
    float initTime = 0;
    /// Whether it runs on while the game is closed.
    bool runOffGame = true;
    bool isRun = false;
    bool isDone = false;
    /// Seconds left.
    double countDownTime = 0;
    Signal<> DoneCountDown;

private:
    std::optional<DateTime> SavedEnd() const;
    /// Negative while time is left; none if nothing readable is saved.
    std::optional<TimeSpan> SinceEnd() const;
    void SavePlayTime() const;
    void Finish();
    void ShowTimeLeft() const;
    void ShowText(bool shown) const;

    LayoutEvent onDone;
};
