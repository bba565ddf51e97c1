// The analytics side of the service object: counters, and the events that their milestones raise.

#include <algorithm>
#include <initializer_list>

#include "engine/base/math.h"
#include "online/analytics/analytics_starter.h"
#include "online/analytics/attribution_events.h"
#include "online/qx_interface.h"
#include "platform/analytics.h"
#include "platform/prefs.h"

namespace {

bool IsOneOf(int number, std::initializer_list<int> milestones) {
    return std::ranges::find(milestones, number) != milestones.end();
}

// The new count is saved at once, so each call must stand for one real event. Adding 1.0 makes the
// sum a double, so a counter at the top of int does not overflow in the addition.
int CountOneMore(std::string_view key) {
    const int count = ToInt(PlayerPrefs::GetInt(key) + 1.0);
    PlayerPrefs::SetInt(key, count);
    return count;
}

}  // namespace

void QX_Interface::ActivateSocial() {
    socialReady = true;
    Analytics::Send({Analytics::Service::Social, "activate_app"});
}

// Each service gets the event only if it is ready by now; nothing is kept for later.
void QX_Interface::LogEvent(const std::string& eventName) {
    if (AnalyticsStarter::isInitAnalytics) AnalyticsLogEvent(eventName);
    if (socialReady) Analytics::Send({Analytics::Service::Social, eventName});
}

void QX_Interface::AnalyticsLogEvent(const std::string& eventName) {
    Analytics::Send({Analytics::Service::Analytics, eventName});
}

void QX_Interface::AnalyticsLogAds(const std::string& where, int) {
    Analytics::Send({Analytics::Service::Analytics, "WatchRewardAds", {{"where", where}}});
}

// Runs when ShowRewardedAd asks for a video, so one that is closed early counts too.
void QX_Interface::LogReward() {
    const int shown = CountOneMore("ShowRVCount");
    if (!IsOneOf(shown, {3, 5, 10})) return;
    LogEvent("reward_show_" + std::to_string(shown));
    AttributionEvents::LogRewardAds(shown);
}

void QX_Interface::AnalyticsLogReward() {
    const int completed = CountOneMore("logCountReward");
    if (!IsOneOf(completed, {3, 5, 10, 20, 50, 100})) return;
    AnalyticsLogEvent("count_reward_" + std::to_string(completed));
}

void QX_Interface::LogPassLevel(int level) {
    // Only a new highest level goes on, so replays send nothing. The level is saved before the
    // milestone check: passing 12 for the first time is not sent but still raises the mark. Levels
    // up to 10 are sent, then 20, 30 and 50.
    if (level <= PlayerPrefs::GetInt("newestLevel")) return;
    PlayerPrefs::SetInt("newestLevel", level);
    if (level > 10 && !IsOneOf(level, {20, 30, 50})) return;
    LogEvent("pass_level_" + std::to_string(level));
    AttributionEvents::LogPassLevel(level);
}

void QX_Interface::LogFinishTutorial() {
    LogEvent("finish_tutorial");
    AttributionEvents::LogPassTutorial();
}

void QX_Interface::LogSessionStart() {
    const int launch = CountOneMore("session_start");
    // The first two launches and those after the sixth are counted but not sent.
    if (!IsOneOf(launch, {3, 4, 5, 6})) return;
    LogEvent("session_start_" + std::to_string(launch));
    AttributionEvents::LogSessionStart(launch);
}
