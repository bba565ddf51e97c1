#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/cards/item_progress.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

class DropDown;
class InventorySlot;
class PopupBuyMoreSlot;
class ScrollList;
class Toggle;

/// The cards page of the hero screen: a grid of the player's cards, filtered and sorted. Open it
/// with `FormHero::OnShowTab`.
class Inventory : public FormBase {
public:
    enum class Selection { All, Equipped, NotEquip, Available };

    static constexpr int slotLimit = 228;
    static constexpr int priceOneSlot = 20;

    /// Raised when a card changes; the grid is filled anew.
    Signal<> onItemChangedCallback;

    void Open() override;
    /// Brings the hub up to date beneath the hero screen.
    void Close() override;
    /// Grows the grid to the player's slots, and shows the cards in the order they came.
    void Init();
    /// Adds cells until the grid has one for each of the player's slots.
    void ShowSlotInvetory();
    void UpdateUI();
    /// Shows the cards that fit the hero.
    void OnSelectionAvailable();
    Selection GetSelectionCurrent() const { return SelectionToggle; }

    /// Puts the card on the hero shown, if a slot is free.
    void Equip(const CardPtr& card);
    void Unequip(const CardPtr& card);
    /// Pays only for a card that the player still owns.
    void SellItem(const CardPtr& card);
    /// Shows the bag afresh; the cards given are not looked at.
    void SellItem(const std::vector<CardPtr>&) { Init(); }
    void ExtendSlotInventory(int more);
    /// Gives the player a card of any kind and stars, and shows it.
    void AddNewItem();

private:
    friend class InventorySlot;

    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;
    void FillSlots();
    void OnSelectionToggle(Selection id);
    void OnChangeSortItem();
    void OnBuyMoreSlot();
    bool IsSelected(const ItemProgress& card) const;

    Selection SelectionToggle = Selection::All;
    bool isFilling = false;
    std::vector<CardPtr> lstItems;
    std::vector<Ref<InventorySlot>> slots;
    SceneRef<PopupBuyMoreSlot> popupBuyMoreSlot;
    Blueprint objItemSlot;
    Ref<ScrollList> grid;
    Ref<Text> txtCountSlot;
    std::vector<Ref<Toggle>> toggles;
    Ref<DropDown> dropDown;
};
