#pragma once

#include <vector>

#include "core/form_base.h"

class ChapterMap;
class ItemChapterSaga;
class ScrollList;

/// The story map: a strip of chapters under the road through the chosen one. Tapping an open level
/// sets up its fight and opens the level's pop-up.
class FormStory : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;

    void OnClickSelectSaga(int idSaga);
    void OnClickSelectLevel(int idSelect);
    void OnClickClose();
    void ShowSaga(int idSaga);

    Ref<ChapterMap> map;
    Ref<ScrollList> rectGridSaga;
    Blueprint chapterCell;
    std::vector<Ref<ItemChapterSaga>> chapters;
    Ref<Text> txtChapter;
    Ref<Text> txtStars;
};
