#pragma once

#include <string>
#include <vector>

#include "core/form_base.h"
#include "engine/scene/blueprint.h"

class ChapterLand;
class Figure;
class ItemChapterSaga;
class ItemLevelStory;
class ScrollList;

/// The story map: the road through one chapter, over a strip of all chapters. Tapping an open level
/// sets up its fight and opens the level's pop-up. One chapter's worth of stops serves them all.
class FormStory : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;

    void InitChapters();
    void ShowSaga(int idSaga);
    void ShowLevels(int first, int last);
    void OnClickSelectSaga(int idSaga);
    void OnClickSelectLevel(int level);
    void OnClickClose();

    Ref<ScrollList> road;
    Ref<ChapterLand> land;
    Ref<GameObject> stops;
    Ref<Figure> figureHero;
    Ref<Figure> figureBoss;
    Ref<ScrollList> rectGridSaga;
    Ref<Text> txtChapter;
    Ref<Text> txtStars;
    Blueprint levelCell;
    Blueprint chapterCell;

    std::vector<Ref<ItemLevelStory>> arrItemLevel;
    std::vector<Ref<ItemChapterSaga>> arrItemSaga;
    /// Each chapter's collected stars, counted at the first opening: stars are only won in a fight,
    /// after which the menu starts afresh.
    std::vector<std::string> arrStarSaga;
    bool isLoadStar = false;
};
