/*
 * Shows the card worn in one slot, and answers a click with the card's popup or the cards that
 * fit.
 */
#include "menu/cards/equip_slot.h"

#include "engine/scene/binder.h"
#include "menu/cards/inventory.h"
#include "menu/cards/item_card.h"
#include "menu/cards/popup_infor_item.h"
#include "menu/heroes/form_hero.h"
#include "menu/menu_manager.h"

REGISTER_COMPONENT(EquipSlot);

void EquipSlot::Bind(Binder& layout) {
    layout.Field("face", face);
    layout.Handler("OnClickUnEquip", &EquipSlot::OnClickUnEquip);
}

void EquipSlot::Equip(const CardPtr& card) {
    Log::Debug("OnEquipped ");
    itemEquipped = card;
    face->Init(*card);
    face->SetActive(true);
}

void EquipSlot::UnEquip() {
    itemEquipped = nullptr;
    face->SetActive(false);
}

void EquipSlot::OnClickUnEquip() {
    if (itemEquipped) {
        Menu().popupInfoCard->Init(itemEquipped);
        return;
    }
    Inventory& inventory = *Menu().formInventory;
    // The tab is opened before the filter is chosen, because Inventory::Open sets the filter back
    // to All.
    if (!inventory.isOpened) Menu().formHero->OnShowTab(FormHero::kTabCards);
    inventory.OnSelectionAvailable();
}
