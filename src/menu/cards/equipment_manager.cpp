/*
 * Keeps the worn pieces by slot number and reports each change through a signal.
 */
#include "menu/cards/equipment_manager.h"

#include <utility>

#include "engine/base/log.h"

void EquipmentManager::Equip(const EquipmentPtr& item) {
    // An empty slot gives a null old piece.
    onEquipmentChanged.Emit(item, std::exchange(currentEquipment[item->equipSlot], item));
    Log::Debug("{} equipped!", item->Name);
}

void EquipmentManager::Unequip(int slotIndex) {
    if (const auto worn = currentEquipment.extract(slotIndex)) {
        onEquipmentChanged.Emit(nullptr, worn.mapped());
    }
}

void EquipmentManager::UnequipAll() {
    // Walks a copy, because Unequip takes entries out of the map itself.
    for (const auto& [slot, item] : std::map(currentEquipment)) Unequip(slot);
    EquipAllDefault();
}

void EquipmentManager::EquipAllDefault() {
    for (const EquipmentPtr& item : defaultWear) Equip(item);
}
