#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/cards/item_progress.h"

class ItemCard;
class Portrait;
class Widget;

/// One card in full, with the buttons to equip, unequip and sell it.
class PopupInforItem : public FormBase {
public:
    void Init(const CardPtr& card);
    /// Refused while the card tutorial explains it.
    void Close() override;
    /// While the card tutorial explains the card, its buttons do nothing and it cannot be closed.
    void SetLockedByTutorial(bool isLocked);

private:
    void Bind(Binder& layout) override;
    void ShowAttributes();
    void ShowSetBonus();
    void ShowPassive();
    void ShowWearer();
    void OnClickEquip();
    void OnClickUnEquipItem();
    void OnClickSellItem();

    CardPtr item;
    Ref<ItemCard> face;
    Ref<Image> imgRays;
    Ref<Text> txtNameItem, txtNameSetItem;
    std::vector<Ref<Image>> arrImgAttBasics, arrImgAttBySet;
    std::vector<Ref<Text>> arrTxtTitleAttBasics, arrTxtAttBasics, arrTxtAttBySet, txtTags;
    Ref<Widget> objAttBySet;
    Ref<Text> txtActiveAttSet, txtNotActiveSet;
    Ref<Image> imgPassive;
    Ref<Text> txtPassiveSkill, txtNotActivePassive;
    Ref<GameObject> objHeroUse;
    Ref<Portrait> imgAvtHeroUse;
    Ref<Text> txtNameHeroUse;
    Ref<GameObject> btnEquip, btnUnEquip, btnSell, btnClose;
};
