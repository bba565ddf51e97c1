#pragma once

#include <string>

#include "data/enums.h"

enum class Key;

/// What can be picked between the tower's floors. From `Bloodthirst` on, a run holds each once.
NAMED_ENUM(ItemPCMode, RegenHPLv1, RegenHPLv2, RegenHPLv3, MaxHpUpLv1, MaxHpUpLv2, MaxHpUpLv3,
           AtkUpLv1, AtkUpLv2, AtkUpLv3, MaxKiUpLv1, MaxKiUpLv2, MaxKiUpLv3, MaxSpeedUpLv1,
           MaxSpeedUpLv2, MaxSpeedUpLv3, Bloodthirst, Berseker, LastChance, ComboOfGod,
           Destruction);

struct ItemPCModeData {
    ItemPCMode item = ItemPCMode::RegenHPLv1;
    float percent = 0;  ///< its weight in the draw at the start of a run
    Key keyItem{};
    Key keyDesItem{};
    std::string sprItem;  ///< the name of a picture
};
