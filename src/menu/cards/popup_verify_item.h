#pragma once

#include "core/form_base.h"
#include "data/cards/item_progress.h"

class ItemCard;

/// Asks before a card is sold for coins, or taken off for gems.
class PopupVerifyItem : public FormBase {
public:
    void Init(const CardPtr& item, bool isSell);

private:
    void Bind(Binder& layout) override;
    void OnClickAcceptSell();
    void OnclickAcceptUnEquip();

    CardPtr itemCurrent;
    Ref<Text> txtInfor, txtCoinsCollect, txtGemsUnEquip;
    Ref<GameObject> btnSell, btnUnequip;
};
