#pragma once

#include <functional>
#include <vector>

#include "data/fighter_ids.h"

/// The portraits from which the daily challenge picks its poster, one for each hero. They are
/// offered once the device has been online.
namespace DataAvtShowHeroes {

/// The forms whose portraits are on offer, in the order of the hero table.
inline std::vector<CharacterID> lstSprAvtHeroes;

/// Loads the portraits at once if they were ever loaded, otherwise once the device is online.
void LoadAdressable();

/// Appends every portrait, so a second load holds each twice.
void LoadData();

/// Tells the callback whether the device is online.
void CheckInternetConnection(const std::function<void(bool)>& callback);

}  // namespace DataAvtShowHeroes
