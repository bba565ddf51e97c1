/*
 * Fills the two kinds of cell on the story map: stops on the road and chapters in the strip. The
 * cells decide nothing about progress; they show the state they are given and pass taps to
 * onTapped. Whoever creates a cell must set onTapped before it can be tapped, as calling an empty
 * std::function throws.
 */
#include "modes/story/story_cells.h"

#include "core/text/tr.h"
#include "data/data_cache.h"
#include "engine/anim/portrait.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(ItemLevelStory);
REGISTER_COMPONENT(ItemChapterSaga);

void ItemLevelStory::Bind(Binder& layout) {
    layout.Field("objOpen", objOpen);
    layout.Field("objLock", objLock);
    layout.Field("objEffSelected", objEffSelected);
    layout.Field("imgButton", imgButton);
    layout.Field("objEnemy", objEnemy);
    layout.Field("txtNumber", txtNumber);
    layout.Field("arrObjStarsOn", arrObjStarsOn);
    layout.Handler("OnClickSelectLevel", [this] { onTapped(); });
}

// Next counts as open, with a highlight and gold on top. Every part is set on each call, because
// one cell serves different levels in turn.
void ItemLevelStory::Init(const LevelData& level, State state, int countStar) {
    objOpen->SetActive(state != State::Locked);
    objLock->SetActive(state == State::Locked);
    objEffSelected->SetActive(state == State::Next);
    imgButton->SetMain(state == State::Next ? Colors::kGold : Colors::kBlue);
    objEnemy->SetLook(ToIndex(level.charId));
    txtNumber->SetText(std::to_string(level.idLevel));
    // With two stars the first two marks are lit and the rest are switched off.
    for (int i = 0; i < std::ssize(arrObjStarsOn); ++i) arrObjStarsOn[i]->SetActive(i < countStar);
}

void ItemChapterSaga::Bind(Binder& layout) {
    layout.Field("imgBoss", imgBoss);
    layout.Field("txtName", txtName);
    layout.Field("txtStar", txtStar);
    layout.Field("objLock", objLock);
    layout.Handler("OnClickSelectSaga", [this] { onTapped(); });
}

void ItemChapterSaga::Init(int idSaga, bool isUnlock, std::string_view stars) {
    const SagaChoose& saga = SagaChoose::All().at(idSaga);
    // The chapter is represented by the opponent of its last level; levels count from 1 and table
    // rows from 0.
    imgBoss->SetLook(ToIndex(DataCache::LevelTable().at(saga.sagaInfors.levelMax - 1).charId));
    imgBoss->SetLocked(!isUnlock);
    txtName->SetText(TrName(saga.name));
    txtStar->SetText(stars);
    objLock->SetActive(!isUnlock);
}

void ItemChapterSaga::SetSelected(bool isSelected) {
    // The resting colour is read back from the lock, so Init must have run before this for the
    // current progress.
    const Color resting = objLock->ActiveSelf() ? Colors::kWell : Colors::kViolet;
    GetComponent<Image>()->SetMain(isSelected ? Colors::kGold : resting);
}
