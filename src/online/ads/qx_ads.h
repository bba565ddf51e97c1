#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"

class VideoService;

/// Keeps one rewarded video loaded, shows it, and turns what the video service reports into one
/// callback for the caller. Screens go through `QX_Interface::ShowRewardAds`.
class QX_Ads : public Tracked {
public:
    static QX_Ads* const Current;

    /// Raised after the success callback of a video that was watched to its end.
    static inline Signal<> OnRewardedVideoAds;

    void Start(VideoService& videos);
    /// Once a step, whatever the time scale.
    void Step();

    /// Whether the last load that succeeded left a video ready. Showing it does not clear this.
    bool isRewardAdsIsReady() const { return rewardReady; }
    void ShowRewardedAd(const Tracked& owner, std::function<void()> callback,
                        std::function<void()> failedCallback);
    void LoadRewardedAd();

private:
    struct Viewer {
        Lifetime owner;
        std::function<void()> RewardedCompleteCallback;
        std::function<void()> RewardedFailedCallback;

        void Tell(bool rewarded) const;
    };

    void OnLoadFailed();
    void OnClosed();

    Ref<VideoService> service;
    Viewer viewer;
    /// Callers who could not be shown a video hear of it in the next step.
    std::vector<Viewer> turnedAway;
    bool rewardReady = false;
    bool isWatchedVideo = false;
    int retryAttemptReward = 0;
    int stepsToRetry = 0;
};
