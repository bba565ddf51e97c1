/*
 * Shows the outcome of a fight on the selected hero and leaves for the menu; a derived screen
 * extends `Bind` and calls `Present`.
 */
#include "modes/mode_result.h"

#include "battle/fighter/fight.h"
#include "data/data_cache.h"
#include "engine/anim/figure.h"
#include "engine/scene/binder.h"
#include "screens/form_loading.h"

void ModeResult::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("figure", figure);
    layout.Field("objWin", objWin);
    layout.Field("objLose", objLose);
}

void ModeResult::Present(bool isWin) {
    // Both lists are set for either outcome, so nothing from an earlier showing stays visible.
    for (const auto& part : objWin) part->SetActive(isWin);
    for (const auto& part : objLose) part->SetActive(!isWin);
    figure->SetLook(ToIndex(DataCache::charHeroSelected->charId));
    figure->Play(isWin ? "victory" : "block");
    figure->SetAura(isWin);
    FormBase::Open();
}

void ModeResult::ReturnToMenu() {
    Fight().formLoading->Init("Menu", 1);
}
