#pragma once

#include <memory>
#include <string>

#include "data/fighter_ids.h"

/// A form as an opponent. Its look, figure and portrait are those of `charId`.
struct EnemyData {
    CharacterID charId = CharacterID::GokuNormal;
    std::string name;
    std::string keyDes;  ///< the name of its description in the text table
};

using EnemyPtr = std::shared_ptr<EnemyData>;
