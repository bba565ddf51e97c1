/*
 * Shows one card in a cell of the bag and opens its popup on a click. Cells are filled again and
 * again, so a face, once built, is hidden and reused.
 */
#include "menu/cards/inventory_slot.h"

#include "engine/scene/binder.h"
#include "menu/cards/inventory.h"
#include "menu/cards/item_card.h"
#include "menu/cards/popup_infor_item.h"
#include "menu/cards/tutorial_use_card.h"
#include "menu/menu_manager.h"

REGISTER_COMPONENT(InventorySlot);

void InventorySlot::Bind(Binder& layout) {
    layout.Field("face", facePlan);
    layout.Field("objEquipped", objEquipped);
    layout.Handler("OnClickShowItem", &InventorySlot::OnClickShowItem);
}

void InventorySlot::AddItem(const CardPtr& card) {
    if (!face) {
        face = facePlan.Instantiate<ItemCard>(&Object());
        face->Object().SetSiblingIndex(0);
    }
    // Refilling with the same card skips the work of dressing the face. The mark below is set
    // regardless, because the same card may have been put on or taken off since.
    if (item != card) face->Init(*card, true);
    item = card;
    face->SetActive(true);
    objEquipped->SetActive(card->IsEquipped);
}

void InventorySlot::ClearSlot() {
    item = nullptr;
    if (face) face->SetActive(false);
    objEquipped->SetActive(false);
}

void InventorySlot::OnChangeSttItem(bool isShow) {
    isShowOnInventory = isShow;
    if (!isShow) ClearSlot();
}

void InventorySlot::OnClickShowItem() {
    // An empty cell can still be clicked, and then has no card to open.
    if (!item || !isShowOnInventory) return;
    Menu().popupInfoCard->Init(item);
    TutorialUseCard& tutorial = *Menu().formTutorialCards;
    tutorial.OnNextGuide();
    tutorial.OnSetupSpecialCase(true, true);
}

void InventorySlot::RemoveItemFromInventory() {
    std::erase(Menu().formInventory->lstItems, item);
}
