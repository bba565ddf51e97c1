#pragma once

#include <vector>

#include "data/fighter_ids.h"

/// The portraits from which the daily challenge picks its poster, one for each hero. They are
/// offered once the device has been online.
namespace DataAvtShowHeroes {

/// The forms whose portraits are on offer, in the order of the hero table.
inline std::vector<CharacterID> lstSprAvtHeroes;

void LoadAdressable();

}  // namespace DataAvtShowHeroes
