#pragma once

#include "data/cards/item_progress.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

class ItemCard;

/// A cell of the bag. Its card's face is built when it first holds one, as most stay empty.
class InventorySlot : public Component {
public:
    void AddItem(const CardPtr& card);
    void ClearSlot();
    bool HasFace() const { return static_cast<bool>(face); }
    /// A hidden cell is emptied, and opens nothing until it is shown again.
    void OnChangeSttItem(bool isShow);
    void OnClickShowItem();
    /// Takes its card out of the bag's list, not out of the player's, until the bag is filled anew.
    void RemoveItemFromInventory();

    bool isShowOnInventory = true;

private:
    void Bind(Binder& layout) override;

    CardPtr item;
    Blueprint facePlan;
    Ref<ItemCard> face;
    Ref<GameObject> objEquipped;
};
