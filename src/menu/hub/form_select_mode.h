#pragma once

#include "core/form_base.h"

/// The mode hub: a tile for each way to play. Each decides whether the hub stays open beneath the
/// screen that it leads to.
class FormSelectMode : public FormBase {
public:
    void Open() override;
    void Close() override;

private:
    void Bind(Binder& layout) override;

    void OnClickStoryMode();
    void OnClickVerusMode();
    void OnClickPowerMode();
    void OnClickTrainingMode();
    void OnClickTournamentMode();
    void OnClickPvp();
    void OnClickMiniMode();
    void ShowNote(const Ref<GameObject>& note);

    Ref<GameObject> imgNeedUnlockFirst;
    Ref<GameObject> imgCommingSoon;
    /// The badges of the story and tower tiles.
    Ref<GameObject> objVipStory, objVipPCMode;
};
