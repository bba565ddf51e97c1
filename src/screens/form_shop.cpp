/*
 * Records the chosen tab, shows the chests only on theirs and refreshes them there; layouts
 * without a chest list just keep the tab number.
 */
#include "screens/form_shop.h"

#include "engine/scene/binder.h"

REGISTER_COMPONENT(FormShop);

void FormShop::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.OptionalField("objListChest", objListChest);
}

void FormShop::Init(int id) {
    Open();
    OnSelectTabs(id);
}

void FormShop::OnSelectTabs(int id) {
    IdTab = id;
    if (!objListChest) return;
    objListChest->SetActive(id == kChestTab);
    if (id == kChestTab) InitChests();
}

void FormShop::Close() {
    PlaySoundClick();
    onClose.Emit();
    FormBase::Close();
}
