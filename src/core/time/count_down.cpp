/*
 * Keeps the seconds left in memory and mirrors them in the save under two keys: the end instant
 * under `keyName`, and a signed span under the same name with the suffix. `Init` chooses which of
 * the two to go by, derives `countDownTime` from it and lets `Step` run; `Step` takes off the
 * frame's time and calls `Finish` when nothing is left. Spans since the end are negative while
 * time is left, and `countDownTime` has the opposite sign. `keyName`, `type` and `initTime` must
 * be set before `Init`, which may start the countdown from them.
 */
#include "core/time/count_down.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "core/util/formats.h"
#include "data/variable_system.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "platform/prefs.h"

REGISTER_COMPONENT(CountDown);

namespace {

/// Added to the name for the key of a countdown that runs only while the game does.
constexpr const char* kPlayTimeSuffix = "On";

/// "-1.02:03:04.5000000", the days and the fraction only if there are any.
std::string SpanText(TimeSpan span) {
    // The sign is written by hand, so the days, the clock part and the fraction are all taken from
    // the absolute length.
    const TimeSpan length{std::abs(span.ticks)};
    const auto fraction = length.ticks % TimeSpan::kTicksPerSecond;
    return fmt::format("{}{}{}{}", span.ticks < 0 ? "-" : "",
                       length.Days() > 0 ? fmt::format("{}.", length.Days()) : "",
                       TimeSpanExtensions::ToHHMMSS(length),
                       fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

// The inverse of `SpanText`. Only the first field is split at a dot, so a fraction stays with the
// seconds: "-1.02:03:04.5" gives ((1 * 24 + 2) * 60 + 3) * 60 + 4.5 = 93784.5, then negated.
// Anything without exactly three fields, or with a field that is no number, gives none.
std::optional<TimeSpan> ParseSpan(std::string_view text) {
    const bool negative = text.starts_with('-');
    const auto fields = Split(text.substr(negative ? 1 : 0), ':');
    if (fields.size() != 3) return std::nullopt;
    const auto head = Split(fields[0], '.');
    const auto days = Parse<double>(head.size() > 1 ? head.front() : "0");
    const auto hours = Parse<double>(head.back());
    const auto minutes = Parse<double>(fields[1]);
    const auto seconds = Parse<double>(fields[2]);
    if (!days || !hours || !minutes || !seconds) return std::nullopt;
    const double total = ((*days * 24 + *hours) * 60 + *minutes) * 60 + *seconds;
    return TimeSpan::FromSeconds(negative ? -total : total);
}

}  // namespace

void CountDown::Bind(Binder& layout) {
    layout.Value("keyName", keyName);
    layout.Value("type", type);
    layout.Value("initTime", initTime);
    layout.Event("onDone", onDone);
}

void CountDown::Init(bool onWallClock) {
    runOffGame = onWallClock;
    // A missing or unreadable end counts as never started. `ResetTime` then writes the keys that
    // the next statement reads.
    if (!SavedEnd()) ResetTime();
    // Without the wall clock the span may be missing even though an end is saved, as after runs on
    // the wall clock alone. The distance from that end is used then.
    const TimeSpan sinceEnd =
        SinceEnd().value_or(VariableSystem::GetNow() - SavedEnd().value_or(DateTime{}));
    isDone = false;
    if (sinceEnd.ticks > 0) {
        // An end passed 30 seconds ago leaves -30 here, which `SavePlayTime` turns back into a
        // positive span, so that `IsOver` holds.
        countDownTime = -sinceEnd.TotalSeconds();
        SavePlayTime();
        Finish();
    } else {
        countDownTime = std::trunc(-sinceEnd.TotalSeconds());
        SavePlayTime();
        ShowText(true);
    }
    // Set last, so that the listeners of an end found here see the countdown as it was.
    isRun = true;
}

void CountDown::ResetTime() {
    // Two hours become 7200 seconds; the saved end is that far from now, whichever clock the
    // countdown follows.
    countDownTime = VariableSystem::TimeConvertToSeconds(initTime, type);
    isDone = false;
    ObscuredPrefs::SetString(keyName,
                             VariableSystem::GetNow().AddSeconds(countDownTime).ToString());
    SavePlayTime();
    ShowText(true);
}

// Zero is crossed in one step and `Finish` is called in the next, with `isDone` keeping it from
// being called again. Even on the wall clock this counts frame time and does not read the saved
// end again.
void CountDown::Step() {
    if (!isRun) return;
    if (countDownTime > 0) {
        countDownTime -= Time::Delta();
        ShowTimeLeft();
    } else if (!isDone) {
        Log::Debug("DONE CMNR");
        Finish();
    }
    SavePlayTime();
}

void CountDown::SetDone() {
    isRun = false;
    runOffGame = false;
    ShowText(true);
    ShowTimeLeft();
}

std::optional<DateTime> CountDown::SavedEnd() const {
    return DateTime::Parse(ObscuredPrefs::GetString(keyName));
}

// On the wall clock the span is worked out from the saved end; otherwise it is read as it was last
// saved.
std::optional<TimeSpan> CountDown::SinceEnd() const {
    if (!runOffGame) return ParseSpan(ObscuredPrefs::GetString(keyName + kPlayTimeSuffix));
    const std::optional<DateTime> end = SavedEnd();
    return end ? std::optional(VariableSystem::GetNow() - *end) : std::nullopt;
}

// Stores the time left negated, so 90 seconds left are saved as a span of -90 seconds. On the wall
// clock the saved end is enough.
void CountDown::SavePlayTime() const {
    if (runOffGame) return;
    ObscuredPrefs::SetString(keyName + kPlayTimeSuffix,
                             SpanText(TimeSpan::FromSeconds(-countDownTime)));
}

// The flag and the text are set before the listeners run, so one that calls `ResetTime` has its
// new state stand.
void CountDown::Finish() {
    isDone = true;
    ShowText(false);
    DoneCountDown.Emit();
    onDone.Raise();
}

void CountDown::ShowTimeLeft() const {
    auto* text = GetComponent<Text>();
    if (!text) return;
    const TimeSpan left = TimeSpan::FromSeconds(countDownTime);
    text->SetText(left.Days() > 0 ? fmt::format("{}d {:02}h", left.Days(), left.Hours())
                                  : TimeSpanExtensions::ToHHMMSS(left));
}

// Hides the whole object, and only if it carries a text. A countdown without one stays active.
void CountDown::ShowText(bool shown) const {
    if (GetComponent<Text>()) SetActive(shown);
}
