/*
 * Shows one chest's key prices and carries out the purchase. Init keeps the chest's row for the
 * buy buttons, so it must run before either is tapped.
 */
#include "menu/rewards/chests/popup_buy_more_keys.h"

#include "core/text/tr.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "menu/rewards/chests/item_chest.h"
#include "menu/rewards/gift.h"
#include "screens/form_shop.h"

REGISTER_COMPONENT(PopupBuyMoreKeys);

void PopupBuyMoreKeys::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtTitle", txtTitle);
    layout.Field("txtPriceOneKey", txtPriceOneKey);
    layout.Field("txtPriceTenKey", txtPriceTenKey);
    layout.Field("imgKeys", imgKeys);
    layout.Handler("OnClickBuyOne", &PopupBuyMoreKeys::OnClickBuyOne);
    layout.Handler("OnClickBuyTen", &PopupBuyMoreKeys::OnClickBuyTen);
}

void PopupBuyMoreKeys::Init(const DataChests& dataChests) {
    dataChest = dataChests;
    txtTitle->SetText(Tr(Key::BuyMoreKey, "X", ItemChest::GetTextByChest(dataChest.chestType)));
    txtPriceOneKey->SetText(std::to_string(dataChest.priceByKeyOne));
    txtPriceTenKey->SetText(std::to_string(dataChest.priceByKeyTen));
    for (const auto& image : imgKeys) image->SetSprite(dataChest.sprKeyOpen);
    Open();
}

void PopupBuyMoreKeys::Buy(int keys, int price) {
    if (TrySpendGems(price)) {
        // The keys are credited before InitChests is called, so that the chests can show the new
        // count.
        Gift::Keys(dataChest.chestType, keys).Pay();
        Menu().formShop->InitChests();
    }
    // Closes whether or not the purchase went through; when gems are short, TrySpendGems has
    // already opened its own notice.
    Close();
}
