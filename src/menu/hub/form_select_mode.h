#pragma once

#include "core/form_base.h"

/// The mode hub: a tile for each way to play.
class FormSelectMode : public FormBase {
public:
    void Open() override;
    void Close() override;

private:
    void Bind(Binder& layout) override;

    void OnClickStoryMode();
    void OnClickTrainingMode();
    void OnClickMiniMode();
    void ShowNote(const Ref<GameObject>& note);

    Ref<Text> txtStory;
    Ref<GameObject> objRaidLock;
    Ref<GameObject> imgNeedUnlockFirst;
    Ref<GameObject> imgCommingSoon;
};
