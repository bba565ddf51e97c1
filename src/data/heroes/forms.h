#pragma once

#include <string>

#include "data/fighter_ids.h"

/// What every form has, hero or not.
namespace Forms {

Characters Family(CharacterID form);
const std::string& Name(CharacterID form);  ///< as the player reads it

}  // namespace Forms
