/*
 * Dresses the two figures of the versus screen, then runs a short timed sequence that plays the
 * sound and goes on to load the fight. The caller must have set DataCache::enemyDataSelected
 * before Open, as MenuManager::StartFirstFight does. A hero is optional: if none is chosen, the
 * first row of the hero table is chosen and stays so.
 */
#include "menu/hub/form_vs.h"

#include "data/data_cache.h"
#include "data/heroes/forms.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "menu/menu_manager.h"
#include "screens/form_loading.h"

REGISTER_COMPONENT(FormVS);

void FormVS::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("figureHero", figureHero);
    layout.Field("figureBot", figureBot);
    layout.Field("audioSource", audioSource);
}

void FormVS::Open() {
    // A second Open during the intro would start a second IEWait, and with it a second load of the
    // fight.
    if (isOpened) return;
    FormBase::Open();
    if (!DataCache::charHeroSelected) DataCache::charHeroSelected = DataCache::arrCharData.at(0);
    const CharacterData& hero = *DataCache::charHeroSelected;
    const EnemyData& enemy = *DataCache::enemyDataSelected;

    SetActiveHero(std::to_string(ToIndex(hero.charId)), true, 0);
    // The look depends on the mode as well as on the enemy, so gameMode must be settled before
    // this screen opens.
    const std::string enemyLook = Forms::OpponentLook(enemy.charId, VariableSystem::gameMode);
    Log::Debug("=====> Index Anim: {}", enemyLook);
    SetActiveHero(enemyLook, false, 0);
    StartSequence(IEWait());
}

void FormVS::SetActiveHero(std::string_view look, bool isHero, int isChangeAnim) {
    Figure& figure = *(isHero ? figureHero : figureBot);
    figure.SetLook(look);
    // The figures have one hovering clip, for both ways.
    if (isChangeAnim == 1 || isChangeAnim == 2) figure.Play("idle_air", true, 0);
}

void FormVS::ActiveChar(int id, bool isHero) {
    SetActiveHero(std::to_string(ToIndex(DataCache::arrCharData.at(id)->charId)), isHero, 0);
}

Sequence FormVS::IEWait() {
    co_await Seconds{0.1f};
    // With the sound off only the playing is skipped and not the waits, so the fight loads after
    // 1.6 seconds either way.
    if (VariableSystem::IsSound) audioSource->Play();
    co_await Seconds{1.5f};
    Menu().formLoading->Init("Gameplay", 0.6f);
}
