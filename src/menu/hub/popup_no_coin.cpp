/*
 * Sends a player who is short of something to a screen where more can be earned, and closes the
 * popup on the way. The tower and soul buttons close the hero screen first, while the free coin
 * button leaves it as it is.
 */
#include "menu/hub/popup_no_coin.h"

#include "data/variable_system.h"
#include "menu/heroes/form_hero.h"
#include "menu/menu_manager.h"
#include "menu/rewards/souls/form_soul_manager.h"
#include "menu/rewards/videos/form_free_coin.h"
#include "modes/tower/form_tower_mode.h"

REGISTER_COMPONENT(PopupNoCoin);

void PopupNoCoin::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Handler("OnClickPlayMode", &PopupNoCoin::OnClickPlayMode);
    layout.Handler("OnClickSoulManager", &PopupNoCoin::OnClickSoulManager);
    layout.Handler("OnClickGoFree", &PopupNoCoin::OnClickGoFree);
}

void PopupNoCoin::OnClickPlayMode() {
    Menu().formHero->Close();
    // Set before LeadTo opens the tower, so the mode is already right when that screen comes up.
    VariableSystem::gameMode = GameMode::PowerChallenge;
    LeadTo(*Menu().formTowerMode);
}

void PopupNoCoin::OnClickSoulManager() {
    Menu().formHero->Close();
    LeadTo(*Menu().formSoulManager);
}

void PopupNoCoin::OnClickGoFree() {
    PlaySoundClick();
    Close();
    Menu().formFreeCoin->Open();
}

// Opens the target before the popup closes, whereas OnClickGoFree closes the popup first.
void PopupNoCoin::LeadTo(FormBase& screen) {
    PlaySoundClick();
    screen.Open();
    Close();
}
