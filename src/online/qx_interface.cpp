/*
 * Copies the remote configuration into plain fields and passes requests for videos and pages on to
 * QX_Ads and Links. Start connects the listeners and applies the stored configuration; each later
 * one arrives through NetManager::OnCallback and takes the same path.
 */
#include "online/qx_interface.h"

#include <utility>

#include "online/ads/qx_ads.h"
#include "online/net_manager.h"
#include "online/remote_config.h"
#include "platform/application.h"
#include "platform/links.h"
#include "platform/settings.h"

namespace {

QX_Interface service;

}  // namespace

QX_Interface* const QX_Interface::current = &service;

void QX_Interface::Start() {
    // This link comes from the settings; GetRemoteConfig does not touch it.
    linkPush = Settings::Current().promotedUrl;
    ActivateSocial();
    // One object serves the whole process: starting it again replaces its listeners.
    Application::paused.Disconnect(*this);
    REVozAvev::NetManager::OnCallback.Disconnect(*this);
    QX_Ads::OnRewardedVideoAds.Disconnect(*this);
    // Only the return from a pause, reported as false, calls ActivateSocial again.
    Application::paused.Connect(*this, [this](bool paused) {
        if (!paused) ActivateSocial();
    });
    REVozAvev::NetManager::OnCallback.Connect(*this, [this] { GetRemoteConfig(); });
    QX_Ads::OnRewardedVideoAds.Connect(*this, [this] { AnalyticsLogReward(); });
    // Fills the fields even if no reply ever comes. A listener has to be connected to
    // configApplied before Start to notice this first copy.
    GetRemoteConfig();
}

void QX_Interface::GetRemoteConfig() {
    // Config parses the stored text on each call, so one copy serves all the fields.
    const DataRemote data = RemoteConfigManager::Config().data;
    coinAddPush = data.coinAddPush;
    timeSpinWait = data.timeSpinWait;
    timeWatchAdsFreeCoin = data.timeWatchAdsFreeCoin;
    version = version_adr = data.version_Adr;
    template1_RankA = data.template1_rankA;
    template1_RankS = data.template1_rankS;
    template1_RankSL = data.template1_rankSL;
    template2_RankA = data.template2_rankA;
    template2_RankS = data.template2_rankS;
    template2_RankSL = data.template2_rankSL;
    indexShowAdsPowerMode = data.indexShowAdsPowerMode;
    // Comes last, so that listeners find every field already updated.
    configApplied.Emit();
}

void QX_Interface::ShowRewardAds(const Tracked& owner, std::function<void()> callback,
                                 std::string_view, int, std::function<void()> callbackFailed) {
    QX_Ads::Current->ShowRewardedAd(owner, std::move(callback), std::move(callbackFailed));
}

void QX_Interface::OpenUpdate() {
    const std::string& store = Settings::Current().storeUrl;
    // Without this check the address would no longer be empty once "?id=" is appended below.
    if (store.empty()) return;
    // "page" becomes "page?id=..." and "page?hl=en" becomes "page?hl=en&id=...".
    const char separator = store.find('?') == std::string::npos ? '?' : '&';
    Links::Open(store + separator + "id=" + Application::kIdentifier);
}

void QX_Interface::RateInApp() {
    OpenUpdate();
}

void QX_Interface::OnOpenGamePush() {
    Links::Open(linkPush);
}

void QX_Interface::JoinGroup() {
    Links::Open(Settings::Current().communityUrl);
}
