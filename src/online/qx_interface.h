#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/base/signal.h"

/// The game-wide service object: the remote configuration's values, rewarded videos, analytics and
/// outside pages. There is one for the whole process, in unit tests too.
class QX_Interface : public Tracked {
public:
    static QX_Interface* const current;

    /// Takes the stored configuration and begins to listen for new ones and for finished videos.
    void Start();

    /// Copies the configuration into the fields below.
    void GetRemoteConfig();
    /// Raised after each copy. The menu listens, to rebuild the hero cache, the hub and the player
    /// state.
    static inline Signal<> configApplied;

    /// Shows a rewarded video. In a later step exactly one of the callbacks runs, unless `owner`
    /// is gone by then: `callback` if it was watched to its end, `callbackFailed` if it was closed
    /// early or could not be shown. Closing a video sets the time scale to 1.
    void ShowRewardAds(const Tracked& owner, std::function<void()> callback, std::string_view where,
                       int level, std::function<void()> callbackFailed = {});

    /// To the analytics and the social service, each once it is ready.
    void LogEvent(const std::string& eventName);
    /// To the analytics service alone, ready or not.
    static void AnalyticsLogEvent(const std::string& eventName);
    static void AnalyticsLogAds(const std::string& where, int level);
    /// Count a video that was started, and one that was completed.
    void LogReward();
    void AnalyticsLogReward();
    void LogPassLevel(int level);
    void LogFinishTutorial();
    void LogSessionStart();

    /// Each opens a page named in the settings, or nothing when that is not set.
    void OpenUpdate();
    void RateInApp();
    void ShowReviewInApp() { RateInApp(); }
    void OnOpenGamePush();
    void JoinGroup();

    int coinAddPush = 5000;
    int timeSpinWait = 30;           ///< minutes
    int timeWatchAdsFreeCoin = 600;  ///< seconds
    float version_adr = 0;
    float version = 0;  ///< the newest published version
    int template1_RankA = 0, template1_RankS = 0, template1_RankSL = 0;
    int template2_RankA = 0, template2_RankS = 0, template2_RankSL = 0;
    int indexShowAdsPowerMode = 0;

    bool isOpenJoinGroup = true;
    float factorDameBossApeMode = 1;
    float factorHpBossApeMode = 1;
    bool IsSuperEdition = false;
    std::string linkPush;

private:
    void ActivateSocial();

    bool socialReady = false;
};
