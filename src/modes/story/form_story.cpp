/*
 * Shows the story map one chapter at a time and turns a tap on a level into the shared selection
 * that the following forms read. Open refreshes the chapter strip, then shows the chapter that
 * holds LevelMax, the highest level open to the player. ShowSaga lays out the land first and then
 * stands the level cells, the boss and the hero on points of its road. Levels count from 1, while
 * tables, stops and chapters count from 0, hence the many shifts by one.
 */
#include "modes/story/form_story.h"

#include <algorithm>

#include "core/text/tr.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "menu/hub/form_select_mode.h"
#include "menu/menu_manager.h"
#include "modes/story/chapter_land.h"
#include "modes/story/form_popup_play.h"
#include "modes/story/story_cells.h"

REGISTER_COMPONENT(FormStory);

using VariableSystem::LevelMax;

namespace {

constexpr int kStarsPerLevel = 3;
/// In stops along the road: the hero waits before the next level, the boss behind the last.
constexpr float kHeroLead = 0.55f;
constexpr float kBossLead = 1.05f;

int StarsOnLevel(int level) {
    return SavedCount(KeyData::keyStarOnLevel + (level - 1));
}

// Gives collected over possible stars, both ends of the range included: levels 11 to 20 with 17
// stars won read "17/30".
std::string StarsOfChapter(SagaInfor levels) {
    int collected = 0;
    for (int level = levels.levelMin; level <= levels.levelMax; ++level)
        collected += StarsOnLevel(level);
    return fmt::format("{}/{}", collected,
                       (levels.levelMax - levels.levelMin + 1) * kStarsPerLevel);
}

// With LevelMax at 5, levels 1 to 4 are Opened, 5 is Next and 6 onwards are Locked.
ItemLevelStory::State StateOf(int level) {
    using enum ItemLevelStory::State;
    if (level == LevelMax) return Next;
    return level < LevelMax ? Opened : Locked;
}

/// For a widget anchored at the land's bottom left corner: puts the middle of its foot on a point.
void StandOn(Widget& widget, Vec2 point) {
    widget.Object().localPosition = point - Vec2{widget.size.width.value / 2, 0};
}

}  // namespace

void FormStory::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("road", road);
    layout.Field("land", land);
    layout.Field("stops", stops);
    layout.Field("figureHero", figureHero);
    layout.Field("figureBoss", figureBoss);
    layout.Field("rectGridSaga", rectGridSaga);
    layout.Field("txtChapter", txtChapter);
    layout.Field("txtStars", txtStars);
    layout.Field("levelCell", levelCell);
    layout.Field("chapterCell", chapterCell);
    layout.Handler("OnClickClose", &FormStory::OnClickClose);
}

void FormStory::Open() {
    // Back from the hero picker the map is still open, and only turns to the current chapter.
    if (!isOpened) FormBase::Open();
    // Must come before ShowSaga, which indexes the chapter cells and star texts made here.
    InitChapters();
    const int current = SagaChoose::IndexOfLevel(LevelMax);
    ShowSaga(current);
    rectGridSaga->CentreOn(*arrItemSaga[current]->GetComponent<Widget>());
}

// Cells are created on the first opening and reused later, one per chapter in table order. Init
// runs for each of them every time, so a chapter reached since then loses its lock.
void FormStory::InitChapters() {
    for (int id = 0; id < std::ssize(SagaChoose::All()); ++id) {
        if (id == std::ssize(arrItemSaga)) {
            arrItemSaga.emplace_back(
                chapterCell.Instantiate<ItemChapterSaga>(&rectGridSaga->Object()));
            arrItemSaga.back()->onTapped = [this, id] { OnClickSelectSaga(id); };
        }
        const SagaInfor levels = SagaChoose::All()[id].sagaInfors;
        if (!isLoadStar) arrStarSaga.push_back(StarsOfChapter(levels));
        arrItemSaga[id]->Init(id, LevelMax >= levels.levelMin, arrStarSaga[id]);
    }
    isLoadStar = true;
}

void FormStory::ShowSaga(int idSaga) {
    const SagaChoose& saga = SagaChoose::All().at(idSaga);
    const auto [first, last] = saga.sagaInfors;
    for (int id = 0; id < std::ssize(arrItemSaga); ++id) arrItemSaga[id]->SetSelected(id == idSaga);
    txtChapter->SetText(fmt::format("{}. {}", idSaga + 1, TrName(saga.name)));
    txtStars->SetText(arrStarSaga.at(idSaga));

    // The stop of the next level, counted from 0. In a chapter from 11 to 20, LevelMax 13 gives 2;
    // LevelMax 25 gives 14, past the last stop, which marks a finished chapter. It is not negative
    // as long as only reached chapters are shown.
    const int next = LevelMax - first;
    land->Show(LandData::All().at(idSaga), last - first + 1, next);
    ShowLevels(first, last);

    figureBoss->SetLook(ToIndex(DataCache::LevelTable().at(last - 1).charId));
    // The boss is unlocked as soon as its level can be played, not only once it is beaten.
    figureBoss->SetLocked(LevelMax < last);
    // Ten stops are numbered 0 to 9, so the boss stands at 10.05.
    StandOn(*figureBoss, land->RoadAt(static_cast<float>(last - first) + kBossLead));

    const bool isHeroHere = LevelMax <= last;
    figureHero->SetActive(isHeroHere);
    figureHero->SetLook(ToIndex(DataCache::HeroTable().at(VariableSystem::IDSelected).charId));
    StandOn(*figureHero, land->RoadAt(static_cast<float>(next) - kHeroLead));
    road->ScrollToStart();
    // Only a chapter that still holds the next level has a cell at this index; a finished one
    // stays scrolled to its start.
    if (isHeroHere) road->CentreOn(*arrItemLevel.at(next)->GetComponent<Widget>());
}

// The pool of cells grows to the longest chapter shown so far and never shrinks. A shorter chapter
// hides the surplus, and each used cell gets a new tap handler, since it may have stood for
// another level before.
void FormStory::ShowLevels(int first, int last) {
    while (std::ssize(arrItemLevel) <= last - first)
        arrItemLevel.emplace_back(levelCell.Instantiate<ItemLevelStory>(stops.Get()));
    for (int stop = 0; stop < std::ssize(arrItemLevel); ++stop) {
        ItemLevelStory& cell = *arrItemLevel[stop];
        const int level = first + stop;
        cell.SetActive(level <= last);
        if (level > last) continue;
        cell.Init(DataCache::LevelTable().at(level - 1), StateOf(level), StarsOnLevel(level));
        cell.onTapped = [this, level] { OnClickSelectLevel(level); };
        StandOn(*cell.GetComponent<Widget>(), land->RoadAt(static_cast<float>(stop)));
    }
}

void FormStory::OnClickSelectSaga(int idSaga) {
    if (LevelMax < SagaChoose::All().at(idSaga).sagaInfors.levelMin) return;
    PlaySoundClick();
    ShowSaga(idSaga);
}

void FormStory::OnClickSelectLevel(int level) {
    using namespace VariableSystem;
    if (level > LevelMax) return;
    PlaySoundClick();
    levelStoryCurrent = DataCache::arrLevelData.at(level - 1);
    // GetEnemyByLevel takes no argument and so depends on shared state; levelStoryCurrent is set
    // ahead of it. The pop-up reads enemySelected and levelCurrent as it opens, so it must come
    // last.
    enemySelected = DataExtenstions::GetEnemyByLevel();
    charEnemySelected = enemySelected->charId;
    levelCurrent = level;
    Menu().formPopupPlay->Open();
}

void FormStory::OnClickClose() {
    Menu().formSelectMode->Open();
    Close();
}
