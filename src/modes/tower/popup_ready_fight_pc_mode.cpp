/*
 * Lets a player who has passed a checkpoint continue from there with randomly drawn items or go
 * back to floor 1. Opening the popup draws a set of items at once, and a rewarded video replaces
 * the whole set. TowerRun does the drawing and leaves the result in DataTowerMode, from which the
 * grid is rebuilt. Both ways on lead to the hero selection.
 */
#include "modes/tower/popup_ready_fight_pc_mode.h"

#include "core/text/tr.h"
#include "data/modes/data_tower_mode.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "modes/story/form_select_hero_story.h"
#include "modes/tower/form_tower_mode.h"
#include "modes/tower/item_support_pc_mode.h"
#include "modes/tower/tower_run.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(PopupReadyFightPCMode);

void PopupReadyFightPCMode::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtCurrentStage", txtCurrentStage);
    layout.Field("txtYourRecord", txtYourRecord);
    layout.Field("rectGrid", rectGrid);
    layout.Field("objItemPrefab", objItemPrefab);
    layout.Handler("OnClickWatchAds", &PopupReadyFightPCMode::OnClickWatchAds);
    layout.Handler("OnClickFightNow", &PopupReadyFightPCMode::OnClickFightNow);
    layout.Handler("OnRestart", &PopupReadyFightPCMode::OnRestart);
}

void PopupReadyFightPCMode::Init() {
    txtCurrentStage->SetText(TrNumbered(Key::Stage, VariableSystem::IndexFloorPowerChallenge));
    txtYourRecord->SetText(TrNumbered(Key::Stage, VariableSystem::IndexFloorSaved));
    Open();
    RandomizeItems();
}

void PopupReadyFightPCMode::RandomizeItems() {
    // The old items and weights must go first. Otherwise a second draw would add to the first set,
    // and unique items from that set would stay out of reach.
    TowerRun::RestoreArrProbs();
    // This also moves the pick schedule on: for floor 10 it draws items for floors 1, 3 and 6 and
    // leaves floor 10 as the next pick.
    TowerRun::DrawSkippedItems();
    rectGrid->DestroyChildren();
    for (const ItemPCModeData& held : DataTowerMode::instance->lstItemsCurrent) {
        objItemPrefab.Instantiate<ItemSupportPCMode>(rectGrid.Get()).Init(held.item);
    }
}

void PopupReadyFightPCMode::OnClickWatchAds() {
    PlaySoundClick();
    // The new draw runs in the reward callback, so the current items stay as they are until the
    // video has paid out.
    QX_Interface::current->ShowRewardAds(
        *this, [this] { RandomizeItems(); }, "ReRandommizePowerMode", VariableSystem::LevelMax);
}

void PopupReadyFightPCMode::OnClickFightNow() {
    PlaySoundClick();
    Menu().formSelectHeroStory->Open();
    Close();
}

void PopupReadyFightPCMode::OnRestart() {
    PlaySoundClick();
    VariableSystem::IndexFloorPowerChallenge = 1;
    DataTowerMode::instance->Init(false);
    Menu().formSelectHeroStory->Open();
    Menu().formTowerMode->Close();
}
