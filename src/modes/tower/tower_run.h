#pragma once

#include "data/modes/tower_items.h"

/// The rules of a run's items, over the state that `DataTowerMode` carries from menu to fight.
namespace TowerRun {

inline constexpr int kRunsPerDay = 3;

/// Items are picked on floors 1, 3, 6, 10, 15...: each gap is a floor longer than the last.
struct PickSchedule {
    int last = 0;
    int step = 1;

    /// Tells whether `floor` has a pick and, if so, moves on to the next. Floor 1 starts afresh.
    bool Reach(int floor);
};

/// A run holds such an item at most once.
bool IsUnique(ItemPCMode item);
const ItemPCModeData& Describe(ItemPCMode item);

/// Empties the run's items and makes every item available again.
void RestoreArrProbs();

/// Adds the item to the run; a unique one is not drawn again.
void Take(ItemPCMode item);

/// For a run from a checkpoint: one item, never a healing one, for each pick that it skips.
void DrawSkippedItems();

}  // namespace TowerRun
