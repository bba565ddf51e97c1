/*
 * Decides what happens before each fight of a tower run: an item pick, the soul offer, both or
 * neither. Init advances the run's counters, so it has to be called once per fight. After a pick,
 * control passes to PopupMoreItem, which starts the fight; after a soul offer alone, closing the
 * shop does so. With neither, Init starts the fight itself.
 */
#include "modes/tower/popup_select_item.h"

#include "battle/fighter/fight.h"
#include "core/random_by_weight.h"
#include "data/modes/data_tower_mode.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "modes/tower/form_shop_special.h"
#include "modes/tower/item_support_pc_mode.h"
#include "modes/tower/popup_more_item.h"

REGISTER_COMPONENT(PopupSelectItem);

namespace {
constexpr int kFightsPerSoulOffer = 10;
}

void PopupSelectItem::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("arrItemSupPCmode", arrItemSupPCmode);
    layout.Field("btnGet", btnGet);
    layout.Handler("OnClickSelectItems", &PopupSelectItem::OnClickSelectItems);
    layout.Handler("OnClickGet", &PopupSelectItem::OnClickGet);
}

void PopupSelectItem::Init() {
    DataTowerMode& tower = *DataTowerMode::instance;
    // Only the first call reads the schedule from DataTowerMode; after that this popup's own copy
    // moves on by itself.
    if (!picks) picks = {.last = ToInt(tower.lvCheckShowItem), .step = ToInt(tower.step)};
    ++countMatch;
    const bool isOfferOpen = CheckShowShopSpecial();
    if (!picks->Reach(tower.floorCurrent)) {
        // If the soul offer is open, the fight must wait, as closing the shop starts the
        // countdown.
        if (!isOfferOpen) Fight().StartGame();
        return;
    }

    // The argument is true only for the first pick of the run.
    const std::vector<ItemPCModeData> lstItems = tower.PickItem(++countSelect == 1);
    for (int i = 0; i < std::ssize(arrItemSupPCmode); ++i) {
        arrItemSupPCmode[i]->Init(lstItems.at(i).item);
    }
    // No cell has been chosen yet, so the get button stays hidden until a tap sets idSelected for
    // this pick.
    btnGet->SetActive(false);
    Open();
}

bool PopupSelectItem::CheckShowShopSpecial() const {
    // The count was raised before this test, so fights 10, 20 and 30 qualify and the first does
    // not.
    if (countMatch % kFightsPerSoulOffer != 0) return false;
    if (RandomByWeight::RandomTwoElement(50, 50) != 0) return false;
    Fight().formShopSpecial->Init();
    return true;
}

void PopupSelectItem::OnClickSelectItems(int id) {
    arrItemSupPCmode.at(idSelected)->SetSelected(false);
    idSelected = id;
    arrItemSupPCmode.at(idSelected)->SetSelected(true);
    btnGet->SetActive(true);
}

void PopupSelectItem::OnClickGet() {
    const ItemPCMode item = arrItemSupPCmode.at(idSelected)->item;
    popupMoreItems->Init(RandomItemX2());
    TowerRun::Take(item);
    Fight().AddItem(item);
    Close();
}

ItemPCMode PopupSelectItem::RandomItemX2() const {
    const int cells = static_cast<int>(arrItemSupPCmode.size());
    // A step of 1 up to cells - 1 never lands on the chosen cell. With three cells and cell 1
    // chosen, a step of 1 gives cell 2 and a step of 2 wraps round to cell 0.
    return arrItemSupPCmode[(idSelected + Random::Range(1, cells)) % cells]->item;
}
