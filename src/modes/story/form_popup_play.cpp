/*
 * Fills the pop-up for the chosen story level from the selection in VariableSystem, then leads on
 * to the hero picker. The caller must set enemySelected and levelCurrent before Open, which reads
 * both without checking them. Open also copies the opponent into DataCache, where the hero picker
 * replaces it only for training.
 */
#include "modes/story/form_popup_play.h"

#include "core/text/tr.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "modes/story/form_select_hero_story.h"
#include "screens/star_mission_list.h"

REGISTER_COMPONENT(FormPopupPlay);

void FormPopupPlay::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("figure", figure);
    layout.Field("missions", missions);
    layout.Field("txtLevel", txtLevel);
    layout.Field("txtNameEnemy", txtNameEnemy);
    layout.Field("txtDesEnemy", txtDesEnemy);
    layout.Handler("OnClickNext", &FormPopupPlay::OnClickNext);
}

void FormPopupPlay::Open() {
    using namespace VariableSystem;
    DataCache::enemyDataSelected = enemySelected;

    txtLevel->SetText(TrNumbered(Key::Level, levelCurrent));
    txtNameEnemy->SetText(enemySelected->name);
    txtDesEnemy->SetKey(enemySelected->keyDes);
    figure->SetLook(ToIndex(enemySelected->charId));
    figure->Play("taunt", false, 0);
    // The taunt is played without looping, so that the queued stance can follow it.
    figure->Queue("stance");
    missions->ShowBefore(levelCurrent);
    FormBase::Open();
}

void FormPopupPlay::OnClickNext() {
    PlaySoundClick();
    Menu().formSelectHeroStory->Open();
    Close();
}
