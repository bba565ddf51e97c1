#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/cards/card_tables.h"
#include "engine/base/signal.h"

/// An item that is worn in a slot of its own kind.
struct Equipment : Item {
    int equipSlot = 0;
};
using EquipmentPtr = std::shared_ptr<const Equipment>;

/// Wears at most one piece in each slot. Heroes do not use it: any card fits any of their slots.
class EquipmentManager {
public:
    void Equip(const EquipmentPtr& item);
    void Unequip(int slotIndex);
    /// Takes everything off, then puts `defaultWear` on.
    void UnequipAll();
    void EquipAllDefault();

    std::vector<EquipmentPtr> defaultWear;
    /// The new piece and the old one; either may be empty.
    Signal<EquipmentPtr, EquipmentPtr> onEquipmentChanged;

private:
    std::map<int, EquipmentPtr> currentEquipment;
};
