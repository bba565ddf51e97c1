#pragma once

#include "core/form_base.h"
#include "data/rewards/shop_tables.h"
#include "engine/scene/blueprint.h"
#include "menu/rewards/stored_wait.h"

class SoulCell;

/// Gives one soul of its tier for a video, and then waits some hours.
class ItemSoulFreeShop : public Component {
public:
    void Init(const FreeSoulData& offer);
    void OnClickWatchAds();

private:
    void Bind(Binder& layout) override;
    void Update() override { InitTime(); }
    void InitTime();
    void OnCallbackWatchAds();
    StoredWait Wait() const;

    FreeSoulData data;
    Ref<SoulCell> soul;
    Ref<GameObject> objFrameBlack;
    Ref<Text> txtTimer;
};

/// The soul screen's tab of free souls, one cell for each row of their table.
class FormFreeSoul : public FormBase {
public:
    void Open() override;

private:
    void Bind(Binder& layout) override;

    Blueprint cell;
    Ref<GameObject> objParent;
};
