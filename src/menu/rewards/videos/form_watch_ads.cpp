/*
 * Pays random coins for a watched video and shows two counts: the day's, which brings up a
 * countdown to midnight when it reaches its limit, and the cycle's, which fills the bar. A
 * finished video pays, raises both counts and runs Init, which redraws the form and its gifts from
 * them. Update then only keeps the countdown going.
 */
#include "menu/rewards/videos/form_watch_ads.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/sound_controller.h"
#include "core/util/formats.h"
#include "data/variable_system.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/rewards/gift.h"
#include "menu/rewards/videos/item_gift_watch_ads.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(FormWatchAds);

namespace {

constexpr int kVideosADay = 20;
constexpr int kVideosACycle = 100;
constexpr int kFewestCoins = 200;
constexpr int kMostCoins = 699;

/// The early videos fill more, so that the gifts stand evenly along the bar.
float BarFill(int videos) {
    float fill = 0;
    // The steps run from i = 0, so the first 21 videos have the largest. Twenty videos fill 0.5,
    // fifty about 0.748 and a hundred about 0.998.
    for (int i = 0; i < videos; ++i) fill += i <= 20 ? 0.025f : i < 50 ? 0.0077f : 0.005f;
    return fill;
}

}  // namespace

void FormWatchAds::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("arrGift", arrGift);
    layout.Field("txtProcessAll", txtProcessAll);
    layout.Field("txtTime", txtTime);
    layout.Field("imgProcess", imgProcess);
    layout.Field("objTime", objTime);
    layout.Handler("OnClickWatchAds", &FormWatchAds::OnClickWatchAds);
    layout.Handler("OnClickClose", [this] {
        PlaySoundClick();
        Close();
    });
}

void FormWatchAds::Open() {
    Init();
    FormBase::Open();
}

void FormWatchAds::Init() {
    // Capped, so that a count past the limit still equals kVideosADay below.
    const int today = std::clamp(VariableSystem::CountWatchAds.Get(), 0, kVideosADay);
    const int all = std::clamp(VariableSystem::CountWatchAdsAll.Get(), 0, kVideosACycle);
    txtProcessAll->SetText(fmt::format("{}/{}", all, kVideosACycle));
    imgProcess->SetFill(BarFill(all));
    for (const auto& gift : arrGift) gift->Init();

    // Dropped first, so a countdown from an earlier day does not stay.
    nextDay.reset();
    if (today == kVideosADay) nextDay = VariableSystem::GetNow().Date().AddDays(1);
    // Once the day's videos are used up, the wait lies over the button until the next day.
    objTime->SetActive(nextDay.has_value());
    // Fills in the countdown now instead of at the next update.
    Update();
}

void FormWatchAds::Update() {
    if (nextDay)
        txtTime->SetText(TimeSpanExtensions::ToHHMMSS(*nextDay - VariableSystem::GetNow()));
}

void FormWatchAds::OnClickWatchAds() {
    QX_Interface::current->ShowRewardAds(
        *this, [this] { OnCallbackWatchAds(); }, "rewardads_formwatchads",
        VariableSystem::levelCurrent);
}

void FormWatchAds::OnCallbackWatchAds() {
    const int amount = Random::Range(kFewestCoins, kMostCoins + 1);
    SoundController::Instance()->PlaySound(MenuSound::kVideoReward);
    VariableSystem::LogResource("source", "formwatchads", amount);
    Gift::Coins(amount).Pay();
    ++VariableSystem::CountWatchAds;
    ++VariableSystem::CountWatchAdsAll;
    // Follows the counters, since the bar, the gifts and the wait are drawn from them.
    Init();
}
