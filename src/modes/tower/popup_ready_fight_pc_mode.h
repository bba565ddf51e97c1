#pragma once

#include "core/form_base.h"
#include "engine/scene/blueprint.h"

/// Offers to go on from the checkpoint, with random items for the picks below it, or to start again
/// from the first floor. The run has been counted by now, so there is no way back.
class PopupReadyFightPCMode : public FormBase {
public:
    void Init();

private:
    void Bind(Binder& layout) override;
    void RandomizeItems();
    void OnClickWatchAds();
    void OnClickFightNow();
    void OnRestart();

    Ref<Text> txtCurrentStage, txtYourRecord;
    Ref<GameObject> rectGrid;
    Blueprint objItemPrefab;
};
