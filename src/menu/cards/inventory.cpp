/*
 * Fills the grid's cells with the player's cards, filtered and sorted, and passes on what the
 * player does with them. The cards come from `lstItems`, a copy of the player's list that Init
 * takes afresh, so sorting leaves the player's own order alone. Changes to the filter, the order
 * or a card lead to UpdateUI, which has FillSlots hand out the cards from the first cell on. When
 * many faces are still to be built, Update carries on with the filling in later steps.
 */
#include "menu/cards/inventory.h"

#include <map>

#include "core/text/tr.h"
#include "data/cards/cards.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menu/cards/inventory_slot.h"
#include "menu/cards/popup_buy_more_slot.h"
#include "menu/cards/tutorial_use_card.h"
#include "menu/heroes/form_hero.h"
#include "menu/hub/form_menu.h"
#include "menu/menu_manager.h"
#include "screens/popup_get_coin.h"
#include "screens/popup_title_notify.h"

REGISTER_COMPONENT(Inventory);

namespace {

constexpr int kSortByName = 0;
/// More than are in view. The rest of a full bag is built over the next steps.
constexpr int kNewFacesPerStep = 24;

/// Lowest key first; equals keep their order.
template <class KeyOf>
void SortBy(std::vector<CardPtr>& cards, KeyOf keyOf) {
    // A multimap puts an equal key behind those it already holds, which is what keeps the order of
    // equals. The ItemProgress only serves to name the key's type and is never made.
    std::multimap<decltype(keyOf(ItemProgress{})), CardPtr> sorted;
    for (const CardPtr& card : cards) sorted.emplace(keyOf(*card), card);
    cards.clear();
    for (const auto& [key, card] : sorted) cards.push_back(card);
}

}  // namespace

void Inventory::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("objItemSlot", objItemSlot);
    layout.Field("grid", grid);
    layout.Field("txtCountSlot", txtCountSlot);
    layout.Field("toggles", toggles);
    layout.Field("dropDown", dropDown);
    layout.Handler("OnSelectionToggle", &Inventory::OnSelectionToggle);
    layout.Handler("OnChangeSortItem", &Inventory::OnChangeSortItem);
    layout.Handler("OnBuyMoreSlot", &Inventory::OnBuyMoreSlot);
}

void Inventory::Open() {
    SelectionToggle = Selection::All;
    // Set silently, so that OnSelectionToggle does not fill the grid before Init has fetched the
    // cards.
    toggles.at(ToIndex(SelectionToggle))->SetOnSilently(true);
    Init();
    FormBase::Open();
    // The grid is back in the player's order, so the list goes back to its first option, and
    // choosing "by rarity" sorts again.
    dropDown->SetValueSilently(kSortByName);
}

void Inventory::Close() {
    Menu().formMenu->Open();
    FormBase::Close();
}

void Inventory::Start() {
    onItemChangedCallback.Connect(*this, [this] { UpdateUI(); });
}

void Inventory::Init() {
    ShowSlotInvetory();
    lstItems = VariableSystem::LstItem;
    UpdateUI();
}

void Inventory::ShowSlotInvetory() {
    // Cells are only ever added, so a second call with the same number of slots builds nothing.
    while (std::ssize(slots) < VariableSystem::SlotIventory.Get()) {
        slots.emplace_back(objItemSlot.Instantiate<InventorySlot>(&grid->Object()));
    }
    grid->ScrollToStart();
}

void Inventory::AddNewItem() {
    VariableSystem::AddItem(ItemProgress::Random());
    Init();
}

void Inventory::UpdateUI() {
    FillSlots();
    grid->ScrollToStart();
    // Counts the whole bag, not just the cards that pass the filter.
    txtCountSlot->SetText(
        fmt::format("{}/{}", VariableSystem::LstItem.size(), VariableSystem::SlotIventory.Get()));
}

// Starts again from the first cell each time, but cells that have a face do not count towards the
// limit, so each call gets further. With 60 cards and no faces yet, three calls build 24, 24 and
// 12, and the third ends the filling.
void Inventory::FillSlots() {
    int newFaces = 0;
    auto slot = slots.begin();
    for (const CardPtr& card : lstItems) {
        if (slot == slots.end() || newFaces == kNewFacesPerStep) break;
        if (!IsSelected(*card)) continue;
        if (!(*slot)->HasFace()) ++newFaces;
        (*slot++)->AddItem(card);
    }
    // This also empties the cells whose turn comes in a later step, so they do not show cards of
    // the previous filter meanwhile.
    for (; slot != slots.end(); ++slot) (*slot)->ClearSlot();
    isFilling = newFaces == kNewFacesPerStep;
}

void Inventory::Update() {
    if (isFilling) FillSlots();
}

bool Inventory::IsSelected(const ItemProgress& card) const {
    switch (SelectionToggle) {
    case Selection::Equipped: return card.IsEquipped;
    case Selection::NotEquip: return !card.IsEquipped;
    case Selection::Available:
        return DataExtenstions::CheckTagsUseCard(card, *Menu().formHero->dataCharCurrent());
    case Selection::All: break;
    }
    return true;
}

void Inventory::OnSelectionToggle(Selection id) {
    // A toggle that has gone off is ignored; the one that is on sets the filter.
    if (!toggles.at(ToIndex(id))->IsOn()) return;
    SelectionToggle = id;
    UpdateUI();
}

void Inventory::OnSelectionAvailable() {
    // Not silent, unlike in Open: the filter and the grid change through OnSelectionToggle.
    toggles.at(ToIndex(Selection::Available))->SetOn(true);
}

void Inventory::OnChangeSortItem() {
    if (dropDown->Value() == kSortByName) {
        SortBy(lstItems, [](const ItemProgress& card) { return card.Name; });
    } else {
        // SortBy puts the lowest key first, so the negative sign brings the most stars to the
        // front: index 4 gives -4 and comes before -3.
        SortBy(lstItems, [](const ItemProgress& card) { return -ToIndex(card.StarType); });
    }
    UpdateUI();
}

void Inventory::Equip(const CardPtr& card) {
    if (Cards::Equip(*card, *Menu().formHero->dataCharCurrent()))
        Menu().formHero->OnCheckEquipped();
    Menu().formTutorialCards->OnNextGuide();
    UpdateUI();
}

void Inventory::Unequip(const CardPtr& card) {
    Cards::Unequip(*card);
    Menu().formHero->OnCheckEquipped();
    UpdateUI();
}

void Inventory::SellItem(const CardPtr& card) {
    const int coins = Cards::Sell(card);
    // No coins means that nothing was sold, so the list stays as it is.
    if (coins == 0) return;
    Menu().formPopupGetCoin->Init(coins);
    // The list is a copy and must lose the card too. Calling Init instead would also throw away
    // the chosen order.
    std::erase(lstItems, card);
    UpdateUI();
}

void Inventory::ExtendSlotInventory(int more) {
    VariableSystem::AddSlot(more);
    // UpdateUI alone would not do, as the new slots need cells first.
    Init();
}

void Inventory::OnBuyMoreSlot() {
    if (VariableSystem::SlotIventory < slotLimit) {
        popupBuyMoreSlot->Open();
    } else {
        Menu().popupTitleNotify->Init(Key::TitleCanNotExtendInventory);
    }
}
