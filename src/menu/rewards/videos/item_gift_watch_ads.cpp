/*
 * Shows a gift as locked, claimable or claimed. The state comes from the cycle's video count and
 * two saved flags, one for ever and one for the current cycle. Claiming pays, sets both flags and
 * runs Init to redraw.
 */
#include "menu/rewards/videos/item_gift_watch_ads.h"

#include <fmt/format.h>

#include "core/util/formats.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/rewards/gift.h"

REGISTER_COMPONENT(ItemGiftWatchAds);

void ItemGiftWatchAds::Bind(Binder& layout) {
    layout.Value("Id", Id);
    layout.Value("maxAds", maxAds);
    layout.Value("coinAdd", coinAdd);
    layout.Field("imgGift", imgGift);
    layout.Field("txtCoinAdd", txtCoinAdd);
    layout.Field("txtProcess", txtProcess);
    layout.Field("objLight", objLight);
    layout.Field("objGifted", objGifted);
    layout.Field("btnClick", btnClick);
    layout.Handler("GetGift", &ItemGiftWatchAds::GetGift);
}

void ItemGiftWatchAds::Init() {
    const int watched = VariableSystem::CountWatchAdsAll;
    txtCoinAdd->SetText(Utils::formatStringWithDot(Amount()));
    txtProcess->SetText(fmt::format("{}/{}", watched, maxAds));

    const bool isReached = watched >= maxAds;
    // Until this cycle's videos reach maxAds the gift is locked, whatever is saved.
    const bool isClaimed = isReached && IsClaimed();
    objLight->SetActive(isReached && !isClaimed);
    btnClick->SetActive(isReached && !isClaimed);
    objGifted->SetActive(isClaimed);
    imgGift->SetActive(!isClaimed);
}

void ItemGiftWatchAds::GetGift() {
    VariableSystem::LogResource("source", "formwatchads", Amount());
    Gift::Coins(Amount()).Pay();
    ObscuredPrefs::SetInt(EverKey(), 1);
    ObscuredPrefs::SetInt(CycleKey(), 1);
    Init();
}

int ItemGiftWatchAds::Amount() const {
    // With a coinAdd of 500 the first cycle pays 500 and the third 1500.
    return coinAdd * (VariableSystem::CountWeekAds + 1);
}

bool ItemGiftWatchAds::IsClaimed() const {
    if (ObscuredPrefs::GetInt(EverKey()) == 0) return false;
    // The first cycle goes by the flag for ever alone. Later ones need the cycle's flag too, so a
    // gift claimed in cycle 0 can be claimed again in cycle 1.
    return VariableSystem::CountWeekAds <= 0 || ObscuredPrefs::GetInt(CycleKey()) != 0;
}

std::string ItemGiftWatchAds::EverKey() const {
    return fmt::format("giftedShowad_{}", Id);
}

std::string ItemGiftWatchAds::CycleKey() const {
    // The number in the key gives a new cycle a flag of its own.
    return fmt::format("giftShowAdWeek_{}_{}", VariableSystem::CountWeekAds.Get(), Id);
}
