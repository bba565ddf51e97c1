/*
 * Switches three markers by the difficulty's status, at most one of them on: a locked or destroyed
 * difficulty doesn't show as selected even if it is the current one.
 */
#include "modes/raid/item_gamemode_ape.h"

#include "data/modes/data_ape_planet_mode.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(ItemGamemodeApe);

void ItemGamemodeApe::Bind(Binder& layout) {
    layout.Field("objSelect", objSelect);
    layout.Field("objLocked", objLocked);
    layout.Field("objWinner", objWinner);
}

void ItemGamemodeApe::Show(StatusMode status, bool isSelected) {
    objSelect->SetActive(isSelected && status == StatusMode::Open);
    objLocked->SetActive(status == StatusMode::Lock);
    objWinner->SetActive(status == StatusMode::Destroyed);
}
