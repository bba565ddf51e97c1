#pragma once

#include <optional>

#include "battle/fighter/fighter_base.h"

/// What a fighter's quick shot is.
struct QuickShot {
    /// The entry of `GameManager::arrPrefabSkill1`; without one nothing is fired.
    std::optional<int> index{};
    /// The entry of `GameManager::lstEffHit`.
    int effect = 2;
    float delay = 0;
    /// The length of the skill phase, where it is not the table's.
    std::optional<float> seconds{};
    AnchorRole from = AnchorRole::HandL;
    /// A blow that reaches out to the foe, in place of a shot.
    bool isStrike = false;
};

/// `plain` is the template of the families that have none of their own.
QuickShot QuickShotOf(const FighterBase& fighter, int plain);
