#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/enums.h"

class SoulCell;

/// What merging and splitting share: a row of the owned tiers, packed from the left, and slots that
/// show what goes in and what comes out once one of them is chosen.
class SoulBench : public FormBase {
public:
    void Open() override;
    void OnClickChooseItem(int id);

protected:
    void Bind(Binder& layout) override;
    /// Lists the owned tiers afresh, with none chosen.
    virtual void Init();
    /// Takes up the tier and gives the one that comes out, or tells the player why not and gives
    /// `NOTHING`.
    virtual SoulsID Choose(SoulsID tier) = 0;

    bool IsChosen() const { return soulsMergeCurrent != SoulsID::NOTHING; }
    /// How many times the owned souls of the chosen tier fill the slots.
    int MostAttempts() const;

    SoulsID soulsMergeCurrent = SoulsID::NOTHING;
    SoulsID soulsResult = SoulsID::NOTHING;
    /// Whether a tap on an empty place of the bag is clicked too.
    bool isEmptyCellHeard = false;

private:
    void GenSoulsHave();

    std::vector<Ref<SoulCell>> arrItemSouls;
    std::vector<Ref<SoulCell>> itemCombine;
    std::vector<Ref<SoulCell>> itemResult;
    Ref<GameObject> objHint;
    Ref<Text> txtMaxMerge;
};
