#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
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
/// The name of the look that the form wears as an opponent in that mode.
std::string OpponentLook(CharacterID form, GameMode mode);

}  // namespace Forms
