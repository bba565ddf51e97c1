/*
 * Lets the player choose a number of slots and pays for them in gems. The number starts anew with
 * each opening, while the count of purchases is saved and sets the price.
 */
#include "menu/cards/popup_buy_more_slot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "menu/cards/inventory.h"
#include "menu/menu_manager.h"
#include "menu/rewards/gift.h"

REGISTER_COMPONENT(PopupBuyMoreSlot);

namespace {

constexpr Saved<int> kPurchases{"CountBuySlotsInventory"};
constexpr int kSlotsOffered = 10;

}  // namespace

void PopupBuyMoreSlot::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtCount", txtCount);
    layout.Field("txtFee", txtFee);
    layout.Handler("OnUpCount", &PopupBuyMoreSlot::OnUpCount);
    layout.Handler("OnDownCount", &PopupBuyMoreSlot::OnDownCount);
    layout.Handler("OnClickBuy", &PopupBuyMoreSlot::OnClickBuy);
}

int PopupBuyMoreSlot::Price(int purchases) {
    // Doubles the first price once for each purchase: 20 after none, 160 after three. From 27
    // purchases on, the product is larger than an `int` can hold, so it is worked out as a double
    // before ToInt.
    return ToInt(std::ldexp(double{Inventory::priceOneSlot}, purchases));
}

void PopupBuyMoreSlot::Open() {
    countMoreSlot = kSlotsOffered;
    txtCount->SetText(fmt::format("+{}", countMoreSlot));
    UpdatePriceBuy();
    FormBase::Open();
}

void PopupBuyMoreSlot::UpdatePriceBuy() {
    txtFee->SetText(fmt::format("-{}", Price(kPurchases)));
}

void PopupBuyMoreSlot::OnUpCount() {
    // With 200 slots owned, 27 can still become 28, which makes 228, and then it stops.
    if (countMoreSlot + VariableSystem::SlotIventory < Inventory::slotLimit) {
        ++countMoreSlot;
        txtCount->SetText(std::to_string(countMoreSlot));
    }
    UpdatePriceBuy();
}

void PopupBuyMoreSlot::OnDownCount() {
    countMoreSlot = std::max(1, countMoreSlot - 1);
    txtCount->SetText(std::to_string(countMoreSlot));
    UpdatePriceBuy();
}

void PopupBuyMoreSlot::OnClickBuy() {
    PlaySoundClick();
    if (TrySpendGems(Price(kPurchases))) {
        Menu().formInventory->ExtendSlotInventory(countMoreSlot);
        // Raised only after the gems are spent, so the player pays the price that was shown and a
        // failed purchase does not make the next one dearer.
        kPurchases += 1;
    }
    Close();
}
