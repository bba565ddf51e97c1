#pragma once

#include "data/cards/item_progress.h"
#include "engine/scene/component.h"

class ItemCard;

/// A place for one of the cards that the hero wears. An empty one leads to the cards that fit.
class EquipSlot : public Component {
public:
    void Equip(const CardPtr& card);
    void UnEquip();

private:
    void Bind(Binder& layout) override;
    void OnClickUnEquip();

    CardPtr itemEquipped;
    Ref<ItemCard> face;
};
