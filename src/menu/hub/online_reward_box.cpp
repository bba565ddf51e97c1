/*
 * Shows the current gift box and pays it out once its time is up. The box holds no progress of its
 * own: the index and the done flag live in TimerOnlineReward, and Refresh draws everything from
 * them. A claim pays, saves the next index and has the timer start over. Both the claim and the
 * timer's own signal end in Refresh.
 */
#include "menu/hub/online_reward_box.h"

#include <algorithm>

#include "core/sound_controller.h"
#include "core/time/timer_online_reward.h"
#include "data/tables/resource_asset.h"
#include "data/variable_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "screens/popup_get_coin.h"

REGISTER_COMPONENT(OnlineRewardBox);

namespace {

/// The first box's coins, by the number of days on which the game was played.
const Table<int> kCoinsByDay{"online_reward_coins"};
constexpr int kCoinsPerStep = 1000;
constexpr int kMultiplier = 2;

int CoinsIn(int step) {
    const std::vector<int>& lstCoinAddOnline = kCoinsByDay.Value();
    // Day 1 is the table's first entry. The clamp keeps a count of 0 there and holds later days at
    // the last entry: with seven entries, day 9 pays like day 7. The table must not be empty.
    const int day = std::clamp(SavedCount(KeyData::keyDayGiftOnline), 1,
                               static_cast<int>(lstCoinAddOnline.size()));
    // With 500 in the table, step 0 gives (500 + 0) * 2 = 1000 coins, and step 2 gives (500 +
    // 2000) * 2 = 5000.
    return (lstCoinAddOnline[day - 1] + step * kCoinsPerStep) * kMultiplier;
}

}  // namespace

void OnlineRewardBox::Bind(Binder& layout) {
    layout.Field("txtTimer", txtTimer);
    layout.Field("imgBoxOnlineReward", imgBoxOnlineReward);
    layout.Field("objNotifyOnline", objNotifyOnline);
    layout.Handler("OnClickGetGiftOnline", &OnlineRewardBox::OnClickGetGiftOnline);
}

// The box starts after the menu's start-up, so the timer is loaded and today's.
void OnlineRewardBox::Start() {
    // The box never writes to this text itself, but lends it to the timer.
    TimerOnlineReward::Instance()->txtTimer = txtTimer;
    TimerOnlineReward::onDoneOnlineReward.Connect(*this, [this] { Refresh(); });
    Refresh();
}

void OnlineRewardBox::OnClickGetGiftOnline() {
    TimerOnlineReward& timer = *TimerOnlineReward::Instance();
    // The box can be clicked while its time is still running, and such a click does nothing.
    if (!timer.isDoneRunTime) return;

    const int coins = CoinsIn(timer.indexOnlineReward);
    VariableSystem::AddCoins(coins);
    VariableSystem::LogResource("source", "onlinereward", coins);
    // Both saves come before Init, so that the timer starts over on the next box and not on the
    // one just paid.
    ObscuredPrefs::Set(KeyData::keyOnlineRewardDone, 0);
    ObscuredPrefs::Set(KeyData::keyOnlineRewardIndex, timer.indexOnlineReward + 1);
    timer.Init();

    Refresh();
    Menu().formPopupGetCoin->Init(coins);
    SoundController::Instance()->PlaySound(MenuSound::kReward);
}

void OnlineRewardBox::Refresh() {
    const TimerOnlineReward& timer = *TimerOnlineReward::Instance();
    objNotifyOnline->SetActive(timer.isDoneRunTime);
    imgBoxOnlineReward->SetSprite(timer.isDoneRunTime ? "icons/chest_4" : "icons/chest");
    if (timer.isDoneRunTime) {
        imgBoxOnlineReward->Play("wiggle");
    } else {
        imgBoxOnlineReward->Stop("wiggle");
    }
    // With five targets, indexes 0 to 4 show the box. Claiming the last one moves the index to 5,
    // which hides it.
    SetActive(timer.indexOnlineReward < std::ssize(timer.timerTarget));
}
