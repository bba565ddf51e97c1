#pragma once

#include "core/form_base.h"
#include "menu/rewards/souls/soul_merge.h"

class SoulCell;

/// Shows what a merge gained, what it lost, or both. It can be left after a moment.
class PopupMergeResult : public FormBase {
public:
    /// `tier` is the one that went in.
    void Init(SoulsID tier, MergeOutcome outcome);
    void Open() override;

private:
    void Bind(Binder& layout) override;

    Ref<GameObject> objMergeSuccess;
    Ref<GameObject> objMergeFailed;
    Ref<GameObject> objGained;
    Ref<GameObject> objLost;
    Ref<GameObject> btnOk;
    Ref<SoulCell> soulGained;
    Ref<SoulCell> soulLost;
};
