/*
 * Confirms one of two deals on a single card: selling it for coins or taking it off for gems. Init
 * sets the card and the mode before the pop-up shows, and the accept handlers act on that stored
 * card through the inventory form. A deal that goes through also closes the card pop-up.
 */
#include "menu/cards/popup_verify_item.h"

#include "core/text/tr.h"
#include "data/player.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "menu/cards/inventory.h"
#include "menu/cards/popup_infor_item.h"
#include "menu/menu_manager.h"
#include "menu/rewards/gift.h"

REGISTER_COMPONENT(PopupVerifyItem);

void PopupVerifyItem::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtInfor", txtInfor);
    layout.Field("txtCoinsCollect", txtCoinsCollect);
    layout.Field("txtGemsUnEquip", txtGemsUnEquip);
    layout.Field("btnSell", btnSell);
    layout.Field("btnUnequip", btnUnequip);
    layout.Handler("OnClickAcceptSell", &PopupVerifyItem::OnClickAcceptSell);
    layout.Handler("OnclickAcceptUnEquip", &PopupVerifyItem::OnclickAcceptUnEquip);
}

void PopupVerifyItem::Init(const CardPtr& item, bool isSell) {
    itemCurrent = item;
    txtInfor->SetText(Tr(isSell ? Key::TitleSellCard : Key::TitleUnequipCard));
    btnSell->SetActive(isSell);
    btnUnequip->SetActive(!isSell);
    // Both amounts are filled in whatever the mode; isSell decides only the title and which button
    // shows.
    txtCoinsCollect->SetText(fmt::format("+{}", Player::GetCoinsBoughtItem(item->StarType)));
    txtGemsUnEquip->SetText(fmt::format("-{}", Player::GetGemsNeedUnEquip(item->StarType)));
    Open();
}

void PopupVerifyItem::OnClickAcceptSell() {
    Menu().formInventory->SellItem(itemCurrent);
    Close();
    Menu().popupInfoCard->Close();
}

void PopupVerifyItem::OnclickAcceptUnEquip() {
    const int gems = Player::GetGemsNeedUnEquip(itemCurrent->StarType);
    Close();
    // The pop-up is closed by now whatever follows. IsEquipped is tested first, so a card no
    // longer worn costs no gems, and a failed payment leaves the card pop-up open.
    if (itemCurrent->IsEquipped && TrySpendGems(gems)) {
        Menu().formInventory->Unequip(itemCurrent);
        Menu().popupInfoCard->Close();
    }
}
