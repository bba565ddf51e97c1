/*
 * Saves a start and a finish instant under two keys and checks the finish on every `Sheduler`
 * update. `Start` writes both and then takes the same path through `Init` that resumes a countdown
 * after a relaunch. No counter is kept: the time left is worked out from the saved finish.
 */
#include "core/time/timer.h"

#include <utility>

#include "core/time/sheduler.h"
#include "data/save/custom_player_prefs.h"

namespace Core::Timer {

Timer::Timer(const std::string& timeKey)
    : startKey(timeKey + std::string(STARTTIME)), finishKey(timeKey + std::string(FINISHTIME)) {}

void Timer::Start(float seconds, std::function<void()> callback) {
    const DateTime now = Calendar::Now();
    CustomPlayerPrefs::SetDateTime(startKey, now);
    CustomPlayerPrefs::SetDateTime(finishKey, now.AddSeconds(seconds));
    Init(std::move(callback));
}

void Timer::Init(std::function<void()> callback) {
    // Both keys are needed. If either is missing, the callback is dropped and nothing is
    // connected.
    if (!PlayerPrefs::HasKey(startKey) || !PlayerPrefs::HasKey(finishKey)) return;
    timeOvercallback = std::move(callback);
    Sheduler::Init();
    // Disconnecting first keeps a repeated `Init` or `Start` from ticking twice per step.
    Sheduler::OnUpdate.Disconnect(*this);
    Sheduler::OnUpdate.Connect(*this, [this] { Tick(); });
}

void Timer::Stop() {
    Sheduler::OnUpdate.Disconnect(*this);
    PlayerPrefs::DeleteKey(startKey);
    PlayerPrefs::DeleteKey(finishKey);
}

DateTime Timer::GetStartTime() const {
    return CustomPlayerPrefs::GetDateTime(startKey, Calendar::Now());
}

DateTime Timer::GetFinishTime() const {
    return CustomPlayerPrefs::GetDateTime(finishKey, Calendar::Now());
}

TimeSpan Timer::GetTimeLeft() const {
    const DateTime now = Calendar::Now();
    // The same instant serves as fallback and as subtrahend, so a missing finish gives exactly
    // zero.
    return CustomPlayerPrefs::GetDateTime(finishKey, now) - now;
}

bool Timer::IsTimeOver() const {
    // A missing or unreadable finish falls back to the calendar's first day.
    return CustomPlayerPrefs::GetDateTime(finishKey) < Calendar::Now();
}

void Timer::Tick() {
    if (!IsTimeOver()) return;
    // Stopped first, so that the callback may start the timer again.
    Stop();
    // The member is emptied before the call. A callback that starts the timer again can thus store
    // a new one without destroying the function that is still running.
    if (const auto callback = std::exchange(timeOvercallback, {})) callback();
}

}  // namespace Core::Timer
