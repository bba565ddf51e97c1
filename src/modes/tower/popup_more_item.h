#pragma once

#include "core/form_base.h"
#include "data/modes/tower_items.h"

class ItemSupportPCMode;

/// After the item pick: offers one of the items that were passed over for a video, then starts the
/// floor's fight.
class PopupMoreItem : public FormBase {
public:
    void Init(ItemPCMode item);

private:
    void Bind(Binder& layout) override;
    void OnClickWatchAds();
    void CallbackWatchAds();
    void OnClickFight();
    void ShowTaken(bool taken);

    Ref<ItemSupportPCMode> itemCurrent;
    Ref<GameObject> objBtnAds, objTxtReady, objTxtTitleDefault;
};
