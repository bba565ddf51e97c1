#pragma once

#include <vector>

#include "data/enums.h"
#include "modes/mode_result.h"

/// How many souls of one kind a run has collected.
class ItemResultPowerMode : public Component {
public:
    void Init(SoulsID soulsId, int count);

private:
    void Bind(Binder& layout) override;

    Ref<Image> imgSoul;
    Ref<Text> txtCount;
};

/// The end of a tower run: its floor, the record and its loot. It pays the run's coins once more.
class FormResultPowerChallenge : public ModeResult {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;
    void ShowSouls();

    Ref<Text> txtThisRecord, txtYourTopRecord, txtCoinEarn;
    Ref<GameObject> objX2, objLoot, rectbtnRetry;
    std::vector<Ref<ItemResultPowerMode>> arrItemsResult;
};
