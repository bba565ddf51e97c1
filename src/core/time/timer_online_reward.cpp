/*
 * Adds up frame time until it reaches the current gift's target, then saves a flag and raises a
 * signal once. The count, the gift's index and the flag are kept in the prefs, and `Init` loads
 * them. Until `Init` has run, `isRunning` is false and `Update` does nothing.
 */
#include "core/time/timer_online_reward.h"

#include <fmt/format.h>

#include "core/util/formats.h"
#include "data/save/key_data.h"
#include "data/save/saved.h"
#include "data/tables/resource_asset.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "platform/prefs.h"

REGISTER_COMPONENT(TimerOnlineReward);

namespace {

/// Seconds, each under an hour: the hub's clock shows no hours.
const Table<float> kTargets{"online_reward_times"};

}  // namespace

TimerOnlineReward::TimerOnlineReward() : timerTarget(kTargets.Value()) {}

void TimerOnlineReward::Init() {
    indexOnlineReward = SavedCount(KeyData::keyOnlineRewardIndex);
    isDoneRunTime = ObscuredPrefs::GetInt(KeyData::keyOnlineRewardDone) != 0;
    countdowntime = ObscuredPrefs::GetFloat(KeyData::keyTimerOnlineReward);
    // An index equal to the number of targets means that no gift is left. This test also keeps the
    // `at` in `Update` within range.
    isRunning = !isDoneRunTime && indexOnlineReward < std::ssize(timerTarget);
}

void TimerOnlineReward::Update() {
    if (!isRunning || isDoneRunTime) return;
    const float target = timerTarget.at(indexOnlineReward);
    // Tested before the frame's time is added, so a target reached in one frame is announced in
    // the next. The zeroed count and the flag are saved before the signal, so a listener that
    // calls `Init` loads the finished state.
    if (countdowntime >= target) {
        ObscuredPrefs::SetFloat(KeyData::keyTimerOnlineReward, 0);
        ObscuredPrefs::SetInt(KeyData::keyOnlineRewardDone, 1);
        isRunning = false;
        isDoneRunTime = true;
        onDoneOnlineReward.Emit();
        return;
    }

    countdowntime += Time::Delta();
    // Saved in every counting frame, whether or not a text shows it, so closing the game loses
    // next to nothing.
    ObscuredPrefs::SetFloat(KeyData::keyTimerOnlineReward, countdowntime);
    if (!txtTimer) return;
    const float left = target - countdowntime;
    txtTimer->SetText(fmt::format("0:{:02}:{:02}", ValueExtensions::ConvertTimerMinutes(left),
                                  ValueExtensions::ConvertTimerSecond(left)));
}
