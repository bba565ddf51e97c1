/*
 * Pays coins for a watched video and for joining the community, and leads on to the lucky wheel.
 * The end of the video's wait is saved as text, and InitTimer reads it into waitEnd on opening and
 * after each video. ShowWait then runs on every update, compares waitEnd with the current time and
 * shows or hides the wait. The joined flag is saved too, and ShowJoined draws the button from it.
 */
#include "menu/rewards/videos/form_free_coin.h"

#include <fmt/format.h>

#include "core/sound_controller.h"
#include "core/util/formats.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "menu/rewards/gift.h"
#include "menu/rewards/wheel/form_lucky_wheel.h"
#include "online/log_manager.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(FormFreeCoin);

namespace {

constexpr int kCommunityBonus = 2000;
constexpr Saved<std::string> kWaitEnd{"WatchedvideoCoin_FreeShop"};
constexpr SavedFlag kHasJoined{"joingr"};

}  // namespace

void FormFreeCoin::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Value("coinGet", coinGet);
    layout.Field("txtCoinWatchVideo", txtCoinWatchVideo);
    layout.Field("txtTimeCoin", txtTimeCoin);
    layout.Field("txtCoinJoin", txtCoinJoin);
    layout.Field("objTime", objTime);
    layout.Field("objJoinGroup", objJoinGroup);
    layout.Field("objCoinJoinGr", objCoinJoinGr);
    layout.Field("btnJoin", btnJoin);
    layout.Handler("OnClickWatchVideo", &FormFreeCoin::OnClickWatchVideo);
    layout.Handler("JoinCommunity", &FormFreeCoin::JoinCommunity);
    layout.Handler("OnClickLuckyWheel", &FormFreeCoin::OnClickLuckyWheel);
}

void FormFreeCoin::Open() {
    txtCoinWatchVideo->SetText(Utils::formatStringWithDot(coinGet));
    txtCoinJoin->SetText(Utils::formatStringWithDot(kCommunityBonus));
    objJoinGroup->SetActive(QX_Interface::current->isOpenJoinGroup);
    ShowJoined();
    InitTimer();
    FormBase::Open();
}

void FormFreeCoin::InitTimer() {
    // Text that is not a moment gives the default one, so ShowWait sees no wait.
    waitEnd = DateTime::Parse(kWaitEnd.Get()).value_or(DateTime{});
    ShowWait();
}

void FormFreeCoin::ShowWait() {
    const TimeSpan left = waitEnd - VariableSystem::GetNow();
    const bool isWaiting = left.ticks > 0;
    // While the video cools down, the wait lies over its button.
    objTime->SetActive(isWaiting);
    if (isWaiting) {
        txtTimeCoin->SetText(
            fmt::format("{}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
    } else {
        // The saved end is blanked once the wait is over, so a later opening finds none.
        kWaitEnd = std::string();
    }
}

void FormFreeCoin::ShowJoined() {
    objCoinJoinGr->SetActive(!kHasJoined);
    btnJoin->Label()->SetKey(kHasJoined ? "Joined" : "Join");
    btnJoin->SetMain(kHasJoined ? Colors::kViolet : Colors::kBlue);
}

void FormFreeCoin::OnClickWatchVideo() {
    // ShowWait keeps objTime shown just while the wait runs, so it serves as the test here.
    if (objTime->ActiveSelf()) return;
    QX_Interface::current->ShowRewardAds(
        *this, [this] { OnCallbackWatchAds(); }, "rewardads_freecoin", VariableSystem::LevelMax);
}

void FormFreeCoin::OnCallbackWatchAds() {
    SoundController::Instance()->PlaySound(MenuSound::kVideoReward);
    VariableSystem::LogResource("source", "watchadsfreecoin", coinGet);
    Gift::Coins(coinGet).Pay();
    const int wait = QX_Interface::current->timeWatchAdsFreeCoin;
    // Saved before InitTimer, which reads the end back from the store.
    kWaitEnd = VariableSystem::GetNow().AddSeconds(wait).ToString();
    InitTimer();
}

void FormFreeCoin::JoinCommunity() {
    QX_Interface::current->JoinGroup();
    // The group opens at each tap, but the bonus is paid only while the flag is unset.
    if (kHasJoined) return;
    LogManager::LogResource("source", "joinCommunity", "", "coin", 0, VariableSystem::LevelMax);
    Gift::Coins(kCommunityBonus).Pay();
    // Set before ShowJoined, which reads it.
    kHasJoined = true;
    ShowJoined();
}

void FormFreeCoin::OnClickLuckyWheel() {
    Menu().formLuckyWheel->Open();
    SetActive(false);
    isOpened = false;
}
