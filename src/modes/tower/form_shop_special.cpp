/*
 * Works out which souls the strongest hero needs and sells that bundle through cells that each
 * charge in coins or in gems. FormShopSpecial::Init computes a single SoulOffer and hands the same
 * one to each cell, so the cells differ only in currency and price. A purchase hides its cell and
 * then calls back into the form, which reads from the cells' active state whether anything is left
 * to buy. Closing the form starts the countdown to the fight unless the item pick is open too.
 */
#include "modes/tower/form_shop_special.h"

#include <algorithm>

#include "battle/fighter/fight.h"
#include "core/text/tr.h"
#include "data/data_cache.h"
#include "data/heroes/data_ingame.h"
#include "data/rewards/shop_tables.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/tower/popup_select_item.h"
#include "screens/form_shop.h"
#include "screens/popup_get_coin.h"
#include "screens/popup_title_notify.h"

REGISTER_COMPONENT(ItemShopSpecial);
REGISTER_COMPONENT(FormShopSpecial);

// Takes the first row of the hero's rank whose breakthrough limit is not below the hero's current
// breakthrough, so the order of the table's rows matters.
SoulOffer SoulOffer::ForStrongestHero(SoulsID last) {
    const CharacterData& hero = *DataCache::arrCharData.at(VariableSystem::IdHeroStrongestAll);
    for (const DataPriceSoulRank& row : DataIngame::dataPriceSoulRanks()) {
        if (row.rankID != VariableSystem::RankHeroStrongest ||
            row.limitBreakThrough < hero.indexBreakthrough) {
            continue;
        }
        // With a row value of 50 and 20 souls owned the offer is 30; with 50 or more owned nothing
        // is missing and the offer is the full 50.
        const int missing = row.value - VariableSystem::GetCountSouls(row.soulsID);
        return {.soulsID = row.soulsID, .countSoulNeed = missing > 0 ? missing : row.value};
    }
    return {.soulsID = last};
}

int SoulOffer::Price(bool inGems) const {
    const SoulData& soul = SoulData::All().at(ToIndex(soulsID));
    return countSoulNeed * (inGems ? soul.pricePvp : soul.priceCoin);
}

void ItemShopSpecial::Bind(Binder& layout) {
    layout.Value("inGems", inGems);
    layout.Field("txtTitleSouls", txtTitleSouls);
    layout.Field("txtCount", txtCount);
    layout.Field("txtPrice", txtPrice);
    layout.Field("imgSoul", imgSoul);
    layout.Handler("OnClickBuy", &ItemShopSpecial::OnClickBuy);
}

void ItemShopSpecial::Init(const SoulOffer& value) {
    offer = value;
    imgSoul->SetSprite(SoulIcon(offer.soulsID));
    txtTitleSouls->SetText(TrNumbered(Key::Soul, ToIndex(offer.soulsID) + 1));
    txtCount->SetText(fmt::format("+{}", offer.countSoulNeed));
    txtPrice->SetText(std::to_string(offer.Price(inGems)));
    SetActive(true);
}

void ItemShopSpecial::OnClickBuy() {
    GameManager& fight = Fight();
    const int price = offer.Price(inGems);
    if (inGems) {
        if (VariableSystem::Gems < price) {
            return fight.popupNotEnoughCoinPvp->Init(Key::NotEnoughCoinPvp);
        }
        VariableSystem::SpendGems(price);
    } else {
        if (VariableSystem::Coins < price) {
            return fight.formShop->Init(0);
        }
        // The balance has been compared by now, so a price equal to the balance goes through and
        // leaves zero.
        VariableSystem::SpendCoins(price);
    }
    VariableSystem::AddSouls(offer.soulsID, offer.countSoulNeed);
    fight.popupGetSouls->Init(offer.countSoulNeed, ToIndex(offer.soulsID));
    // The cell must be hidden before the form checks its cells, or the last purchase would still
    // count as something left to buy.
    SetActive(false);
    fight.formShopSpecial->CheckBoughtAllPack();
}

void FormShopSpecial::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("arrItemShopSpecial", arrItemShopSpecial);
    layout.Field("objTxtTitle", objTxtTitle);
    layout.Field("objTxtBoughtAll", objTxtBoughtAll);
}

void FormShopSpecial::Init() {
    const SoulOffer offer = SoulOffer::ForStrongestHero(soulsID);
    // The tier is kept so that the next call can fall back on it if no row fits the hero then.
    soulsID = offer.soulsID;
    for (const auto& cell : arrItemShopSpecial) cell->Init(offer);
    // Init has just made the cells active again, so the titles from an earlier visit have to be
    // worked out anew.
    CheckBoughtAllPack();
    Open();
}

void FormShopSpecial::CheckBoughtAllPack() {
    const bool isAnyLeft = std::ranges::any_of(
        arrItemShopSpecial, [](const auto& cell) { return cell->Object().ActiveSelf(); });
    objTxtTitle->SetActive(isAnyLeft);
    objTxtBoughtAll->SetActive(!isAnyLeft);
}

void FormShopSpecial::Close() {
    // An open item pick leads to the fight by its own path through PopupMoreItem, so a countdown
    // here would start the fight while the player is still choosing.
    if (!Fight().popupSelectItem->isOpened) Fight().OnShowCountdown();
    FormBase::Close();
}
