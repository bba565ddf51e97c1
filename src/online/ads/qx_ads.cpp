/*
 * Stands between the callers and the VideoService. Start connects the service's signals before it
 * asks for the first load. ShowRewardedAd keeps the caller in viewer until closed or displayFailed
 * answers it, and both of these also start the next load. Step has to keep running: it answers
 * callers who were turned away, counts down to a retry and drives the service.
 */
#include "online/ads/qx_ads.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "online/analytics/revenue_ads.h"
#include "online/qx_interface.h"
#include "platform/video_service.h"

namespace {

/// Loads are retried after 2, 4, 8 ... 64 seconds.
constexpr int kMaxRetryDoublings = 6;

QX_Ads client;

void ReportRevenue(const AdImpression& impression) {
    AnalyticsRevenueAds::SendEvent({.NetworkName = impression.networkName,
                                    .AdUnitIdentifier = impression.adUnit,
                                    .Placement = impression.placement,
                                    .CountryCode = impression.countryCode,
                                    .Revenue = impression.revenue,
                                    .AdFormat = "video_reward"},
                                   AnalyticsRevenueAds::AdFormat::video_rewarded);
}

}  // namespace

QX_Ads* const QX_Ads::Current = &client;

void QX_Ads::Viewer::Tell(bool rewarded) const {
    // An empty Viewer has no callbacks, so a close with nobody waiting tells no one. A caller
    // whose owner is gone is not called either.
    const auto& callback = rewarded ? RewardedCompleteCallback : RewardedFailedCallback;
    if (owner.Alive() && callback) Guarded("video callback", callback);
}

void QX_Ads::Start(VideoService& videos) {
    service = videos;
    rewardReady = false;
    videos.loaded.Connect(*this, [this] {
        rewardReady = service->IsReady();
        retryAttemptReward = 0;
    });
    videos.loadFailed.Connect(*this, [this] { OnLoadFailed(); });
    videos.rewarded.Connect(*this, [this] { isWatchedVideo = true; });
    videos.closed.Connect(*this, [this] { OnClosed(); });
    videos.revenuePaid.Connect(*this, ReportRevenue);
    videos.displayFailed.Connect(*this, [this](const std::string& reason) {
        Log::Debug("The video could not be shown: {}", reason);
        LoadRewardedAd();
        std::exchange(viewer, {}).Tell(false);
    });
    LoadRewardedAd();
}

void QX_Ads::Step() {
    // The list is emptied first, so a callback that asks again at once lands on the new list and
    // is answered a step later.
    for (const Viewer& refused : std::exchange(turnedAway, {})) refused.Tell(false);
    if (stepsToRetry > 0) {
        --stepsToRetry;
        if (stepsToRetry == 0) LoadRewardedAd();
    }
    if (service) service->Step();
}

void QX_Ads::ShowRewardedAd(const Tracked& owner, std::function<void()> callback,
                            std::function<void()> failedCallback) {
    Viewer asking{owner.Life(), std::move(callback), std::move(failedCallback)};
    if (!service || !service->IsReady()) {
        Log::Debug("Show Reward Ads : False");
        turnedAway.push_back(std::move(asking));
        return;
    }
    service->Show();
    // Stored after Show returns, so the service must not report from inside Show. HouseVideos
    // waits for its own Step.
    viewer = std::move(asking);
    isWatchedVideo = false;
    QX_Interface::current->LogReward();
}

void QX_Ads::LoadRewardedAd() {
    if (service) service->Load();
}

void QX_Ads::OnLoadFailed() {
    // The first failure waits 2 seconds and the sixth 64, as does each one after it until a load
    // succeeds and resets the count.
    retryAttemptReward = std::min(retryAttemptReward + 1, kMaxRetryDoublings);
    stepsToRetry = (1 << retryAttemptReward) * Time::kStepsPerSecond;
}

void QX_Ads::OnClosed() {
    const bool rewarded = std::exchange(isWatchedVideo, false);
    std::exchange(viewer, {}).Tell(rewarded);
    if (rewarded) OnRewardedVideoAds.Emit();
    Time::SetScale(1);
    LoadRewardedAd();
}
