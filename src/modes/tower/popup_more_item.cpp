/*
 * Offers one more item for a rewarded video and then starts the fight. PopupSelectItem supplies
 * the item, and the cell itself holds it until the reward arrives. The fight button works whether
 * or not the item was taken.
 */
#include "modes/tower/popup_more_item.h"

#include "battle/fighter/fight.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "modes/tower/item_support_pc_mode.h"
#include "modes/tower/tower_run.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(PopupMoreItem);

void PopupMoreItem::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("itemCurrent", itemCurrent);
    layout.Field("objBtnAds", objBtnAds);
    layout.Field("objTxtReady", objTxtReady);
    layout.Field("objTxtTitleDefault", objTxtTitleDefault);
    layout.Handler("OnClickWatchAds", &PopupMoreItem::OnClickWatchAds);
    layout.Handler("OnClickFight", &PopupMoreItem::OnClickFight);
}

void PopupMoreItem::Init(ItemPCMode item) {
    itemCurrent->Init(item);
    ShowTaken(false);
    Open();
}

// Switches between the two states of the popup: the offer with its video button and default title,
// or the marked item with the ready text.
void PopupMoreItem::ShowTaken(bool taken) {
    itemCurrent->SetSelected(taken);
    objTxtReady->SetActive(taken);
    objBtnAds->SetActive(!taken);
    objTxtTitleDefault->SetActive(!taken);
}

void PopupMoreItem::OnClickWatchAds() {
    PlaySoundClick();
    QX_Interface::current->ShowRewardAds(
        *this, [this] { CallbackWatchAds(); }, "moreitempcmode", VariableSystem::LevelMax);
}

void PopupMoreItem::CallbackWatchAds() {
    // The item goes to two places: TowerRun keeps it for the run and its later draws, and Fight
    // gets it for the battle about to start.
    TowerRun::Take(itemCurrent->item);
    Fight().AddItem(itemCurrent->item);
    // Hiding the video button here also keeps the same offer from being claimed a second time.
    ShowTaken(true);
}

void PopupMoreItem::OnClickFight() {
    Close();
    Fight().StartGame();
}
