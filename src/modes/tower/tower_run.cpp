/*
 * Keeps the schedule of item picks and changes the run's items and draw weights, which live in
 * DataTowerMode and so are shared by menu and fight.
 */
#include "modes/tower/tower_run.h"

#include "data/modes/data_tower_mode.h"

namespace TowerRun {

bool PickSchedule::Reach(int floor) {
    if (floor == 1) *this = {};
    // From last 1 and step 2 the next match is floor 3, then 3 + 3 = 6. Floors must come in
    // ascending order, since a pick floor that is passed over leaves the schedule waiting for it.
    if (floor != last + step) return false;
    last = floor;
    ++step;
    return true;
}

bool IsUnique(ItemPCMode item) {
    // Relies on the enum listing the unique items last, from Bloodthirst on.
    return item >= ItemPCMode::Bloodthirst;
}

const ItemPCModeData& Describe(ItemPCMode item) {
    return DataTowerMode::instance->arrItemsData.at(ToIndex(item));
}

void RestoreArrProbs() {
    DataTowerMode::instance->lstItemsCurrent.clear();
    DataTowerMode::instance->ResetItemWeights();
}

void Take(ItemPCMode item) {
    DataTowerMode& tower = *DataTowerMode::instance;
    tower.AddItem(item);
    // A weight of zero takes the item out of later draws until RestoreArrProbs resets the weights.
    if (IsUnique(item)) tower.arrProps.at(ToIndex(item)) = 0;
}

void DrawSkippedItems() {
    DataTowerMode& tower = *DataTowerMode::instance;
    PickSchedule picks;
    // Healing items are kept out only for the draws between this call and the one after the loop,
    // so the second call must follow for the fight's own picks.
    tower.OnSetNotDetectRegen(false);
    for (int floor = 1; floor < tower.floorCurrent; ++floor) {
        if (picks.Reach(floor)) Take(tower.PickSingleItem().item);
    }
    tower.OnSetNotDetectRegen(true);
    tower.lvCheckShowItem = static_cast<float>(picks.last);
    tower.step = static_cast<float>(picks.step);
}

}  // namespace TowerRun
