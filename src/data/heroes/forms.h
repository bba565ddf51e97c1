#pragma once

#include <string>
#include <vector>

#include "data/fighter_ids.h"

/// What every form has, hero or not.
struct FormData {
    CharacterID form = CharacterID::GokuNormal;
    Characters family = Characters::Goku;
    std::string name;  ///< as the player reads it
};

namespace Forms {

const std::vector<FormData>& All();  ///< in `CharacterID` order
Characters Family(CharacterID form);
const std::string& Name(CharacterID form);

}  // namespace Forms
