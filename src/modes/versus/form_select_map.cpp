/*
 * Lets the player choose the arena of a versus fight, or leave it to a random cell that keeps
 * switching the backdrop. IdSelect is the arena on show in both cases, and isRandom tells whether
 * Update may change it. ShowArena changes the backdrop and restarts the timer, while ShowChoice
 * brings the cells and the name in line with the mode. Starting the fight stores IdSelect for the
 * screens that follow.
 */
#include "modes/versus/form_select_map.h"

#include "core/text/tr.h"
#include "data/arenas.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/base/random.h"
#include "engine/draw/stage.h"
#include "engine/scene/binder.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "menu/hub/form_vs.h"
#include "menu/menu_manager.h"
#include "modes/versus/form_tutorial_versus.h"
#include "modes/versus/form_verus.h"

REGISTER_COMPONENT(ItemMap);
REGISTER_COMPONENT(FormSelectMap);

namespace {
constexpr float kRandomSeconds = 0.7f;

Blueprint ArenaOf(int id) {
    return Blueprint::Load(Arenas::All().at(id).blueprint);
}
}  // namespace

void ItemMap::Bind(Binder& layout) {
    layout.Field("imgMap", imgMap);
    layout.Field("objSelected", objSelected);
    // The cell only reports its id; the form decides what the tap means and sets the marks on all
    // cells.
    layout.Handler("OnClickSelected", [this] { Menu().formSelectMap->SelectMap(ID); });
}

void ItemMap::Init(int id) {
    ID = id;
    imgMap->SetArena(ArenaOf(id));
}

void FormSelectMap::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("objBg", objBg);
    layout.Field("rectGrid", rectGrid);
    layout.Field("itemRd", itemRd);
    layout.Field("objItemPrefab", objItemPrefab);
    layout.Field("txtNameMap", txtNameMap);
    layout.Field("btnFight", btnFight);
    layout.Field("figurePlayer", figurePlayer);
    layout.Field("figureEnemy", figureEnemy);
    layout.Handler("OnClicKRdMap", &FormSelectMap::OnClicKRdMap);
    layout.Handler("OnClickFight", &FormSelectMap::OnClickFight);
    layout.Handler("OnClickBack", &FormSelectMap::OnClickBack);
}

void FormSelectMap::Awake() {
    // Cells are created in arena order, so a cell's index equals its arena id. Update and
    // ShowChoice rely on this.
    for (int id = 0; id < std::ssize(Arenas::All()); ++id) {
        arrItemMap.emplace_back(objItemPrefab.Instantiate<ItemMap>(rectGrid.Get()))->Init(id);
    }
}

void FormSelectMap::Open() {
    FormBase::Open();
    figurePlayer->SetLook(ToIndex(DataCache::charHeroSelected->charId));
    figureEnemy->SetLook(ToIndex(DataCache::enemyDataSelected->charId));
    // The arena and the random mode from an earlier visit are kept, so both are drawn again here.
    ShowArena(IdSelect);
    ShowChoice();
}

void FormSelectMap::SelectMap(int id) {
    // Tapping the arena already chosen does nothing. In random mode the same tap counts, as it
    // fixes the arena that happens to be on show.
    if (id == IdSelect && !isRandom) return;
    PlaySoundClick();
    isRandom = false;
    ShowArena(id);
    ShowChoice();
}

void FormSelectMap::OnClicKRdMap() {
    isRandom = true;
    timerChange = 0;
    ShowChoice();
}

void FormSelectMap::Update() {
    if (!isRandom) return;
    timerChange += Time::Delta();
    if (timerChange <= kRandomSeconds) return;
    const int indexRand = Random::Range(0, static_cast<int>(arrItemMap.size()));
    // Drawing the arena already on show leaves the timer as it is, so the next frame draws again
    // instead of waiting another 0.7 seconds.
    if (indexRand == IdSelect) return;
    PlaySoundClick();
    ShowArena(indexRand);
}

void FormSelectMap::ShowArena(int id) {
    IdSelect = id;
    // Each change restarts the wait, so in random mode an arena stays for a little over 0.7
    // seconds.
    timerChange = 0;
    objBg->SetArena(ArenaOf(id));
}

void FormSelectMap::ShowChoice() {
    for (int id = 0; id < std::ssize(arrItemMap); ++id) {
        // In random mode no arena cell is marked, even though IdSelect still holds the one on
        // show.
        arrItemMap[id]->SetSelected(!isRandom && id == IdSelect);
    }
    itemRd->SetActive(isRandom);
    txtNameMap->SetText(isRandom ? "RANDOM"
                                 : Utf8::ToUpper(Tr(Arenas::All().at(IdSelect).nameKey)));
    txtNameMap->Play("bump");
}

void FormSelectMap::OnClickFight() {
    // In random mode this fixes whichever arena is on show at the moment of the tap; nothing is
    // drawn afresh.
    VariableSystem::idMapSelected = IdSelect;
    VariableSystem::IsSelectedMap = true;
    Menu().formTutorialVersus->CheckTutorial(FormTutorialVersus::Step::Arena);
    Menu().formVS->Open();
    Close();
}

void FormSelectMap::OnClickBack() {
    PlaySoundClick();
    // Going back drops the chosen difficulty, so the versus screen opens with Easy set.
    VariableSystem::diffMode = DifficultMode::Easy;
    Menu().formVerus->Open();
    Close();
}
