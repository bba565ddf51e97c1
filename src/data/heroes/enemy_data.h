#pragma once

#include <memory>
#include <string>

#include "data/fighter_ids.h"

enum class Key;

/// A form as an opponent. Its look, figure and portrait are those of `charId`.
struct EnemyData {
    CharacterID charId = CharacterID::GokuNormal;
    std::string name;
    Key keyDes{};
};

using EnemyPtr = std::shared_ptr<EnemyData>;
