#pragma once

#include <vector>

#include "core/lazy_singletons.h"
#include "engine/base/signal.h"

class Text;

/// Counts the time played, in the menu and in fights alike, toward the next of the day's play-time
/// gifts. It creates itself when first asked for and lives through every scene. Claiming a gift and
/// the new day's reset are the menu's: it writes the saved step and flag, then calls `Init`.
class TimerOnlineReward : public VKSDK::Singleton::PSDK_PersistentSingleton<TimerOnlineReward> {
public:
    TimerOnlineReward();

    /// Loads the saved state, and counts on unless a gift is waiting or all are claimed.
    void Init();

    /// Raised when the current gift becomes ready.
    static inline Signal<> onDoneOnlineReward;
    /// Where the time left is written. The hub sets it whenever it is built.
    Ref<Text> txtTimer;

    /// Seconds of play for each gift.
    std::vector<float> timerTarget;
    /// How many gifts were claimed today.
    int indexOnlineReward = 0;
    /// The current gift is ready and not yet claimed.
    bool isDoneRunTime = false;

private:
    void Update() override;

    bool isRunning = false;
    /// Seconds counted toward the current gift.
    float countdowntime = 0;
};
