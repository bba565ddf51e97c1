#pragma once

#include <vector>

#include "core/form_base.h"
#include "engine/scene/blueprint.h"

class ItemBattlePass;
class ScrollList;

/// The star pass: a track of steps, each of which needs a number of story stars and holds two gifts
/// that are claimed once, by hand.
class FormBattlePass : public FormBase {
public:
    void Open() override;
    void Init();
    void OnClickGoPlay();

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void CheckAmountStarAll();

    /// The step that the bar measures.
    int lvBattlePassCurrent = 0;
    std::vector<Ref<ItemBattlePass>> arrItemBattlePass;
    Blueprint cell;
    Ref<ScrollList> list;
    Ref<Text> txtStarCondition;
    Ref<Image> imgFillAmount;
};
