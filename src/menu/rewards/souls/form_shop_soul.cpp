/*
 * Sells souls by tier, with the choice held as a row of SoulData and the amount in countInBuy.
 * Opening, choosing and buying run CheckLimitedBuyItem first, which sets the amount anew, and then
 * ShowPrices, which prints it. Both buy buttons lead to Buy and differ in the spending function
 * and the price they hand over.
 */
#include "menu/rewards/souls/form_shop_soul.h"

#include <algorithm>

#include "core/sound_controller.h"
#include "core/util/formats.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/rewards/gift.h"
#include "menu/rewards/souls/soul_cell.h"

REGISTER_COMPONENT(FormShopSoul);

namespace {

// Never below zero: a limit of 5 with 3 bought leaves 2, and with 6 bought it leaves 0.
int LeftToday(const SoulData& soul) {
    return std::max(0, soul.limitBuy - VariableSystem::SoulsBoughtInDay(soul.soulId));
}

}  // namespace

void FormShopSoul::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("arrItemSouls", arrItemSouls);
    layout.Field("objLimitOnDay", objLimitOnDay);
    layout.Field("txtCountBuy", txtCountBuy);
    layout.Field("txtCoinBuy", txtCoinBuy);
    layout.Field("txtCoinPvpBuy", txtCoinPvpBuy);
    layout.Handler("OnClickSelectItem", &FormShopSoul::OnClickSelectItem);
    layout.Handler("OnClickIncrease", &FormShopSoul::OnClickIncrease);
    layout.Handler("OnClickDecrease", &FormShopSoul::OnClickDecrease);
    layout.Handler("OnClickBuySoulsByCoin", &FormShopSoul::OnClickBuySoulsByCoin);
    layout.Handler("OnClickBuySoulByCoinPvp", &FormShopSoul::OnClickBuySoulByCoinPvp);
}

void FormShopSoul::Open() {
    FormBase::Open();
    idItemSelected = 0;
    CheckLimitedBuyItem();
    ShowPrices(1);
}

void FormShopSoul::OnClickSelectItem(int id) {
    PlaySoundClick();
    idItemSelected = id;
    CheckLimitedBuyItem();
    // A chosen tier is priced by the soul, even when none is left to buy today.
    ShowPrices(1);
}

void FormShopSoul::CheckLimitedBuyItem() {
    for (const SoulData& soul : SoulData::All()) {
        SoulCell& cell = *arrItemSouls.at(ToIndex(soul.soulId));
        cell.OnShow(soul.soulId, LeftToday(soul));
        cell.OnShowSelected(soul.soulId == Selected().soulId);
    }
    // One, or zero when the day's limit is reached, which turns on the limit marks and stops Buy.
    countInBuy = std::min(1, LeftToday(Selected()));
    for (const auto& mark : objLimitOnDay) mark->SetActive(countInBuy == 0);
}

void FormShopSoul::SetCount(int count) {
    if (count < 1 || count > LeftToday(Selected())) return;
    PlaySoundClick();
    countInBuy = count;
    ShowPrices(countInBuy);
}

// The amount shown is countInBuy, but the prices are for the souls passed in: a sold-out tier just
// chosen shows 0 beside the price of one.
void FormShopSoul::ShowPrices(int souls) {
    txtCountBuy->SetText(std::to_string(countInBuy));
    txtCoinBuy->SetText(Utils::formatStringWithDot(Selected().priceCoin * souls));
    txtCoinPvpBuy->SetText(Utils::formatStringWithDot(Selected().pricePvp * souls));
}

void FormShopSoul::OnClickBuySoulsByCoin() {
    Buy(TrySpendCoins, Selected().priceCoin);
}

void FormShopSoul::OnClickBuySoulByCoinPvp() {
    Buy(TrySpendShopGems, Selected().pricePvp);
}

void FormShopSoul::Buy(bool (*trySpend)(int), int priceOfOne) {
    PlaySoundClick();
    // The zero test comes first, so a sold-out tier never reaches the spending call. Three souls
    // at 200 ask for 600.
    if (countInBuy == 0 || !trySpend(priceOfOne * countInBuy)) return;
    // Raised before CheckLimitedBuyItem, which works out from it what is left.
    VariableSystem::SoulsBoughtInDay(Selected().soulId) += countInBuy;
    Gift::Souls(Selected().soulId, countInBuy).Pay();
    SoundController::Instance()->PlaySoundWhilePlaying(MenuSound::kSouls);
    CheckLimitedBuyItem();
    // The prices are those of the amount now offered: nothing, once the day's souls are bought.
    ShowPrices(countInBuy);
}
