/*
 * Supplies the odds of the five attacks by style, then adapts them to the ki at hand. A style
 * without a case gets the default of 20 for each attack.
 */
#include "battle/enemy/attack_weights.h"

#include "data/enums.h"

AttackWeights AttackWeights::OfStyle(AIStyle style) {
    switch (style) {
    case AIStyle::Style1: return {40, 10, 5, 5, 40};
    case AIStyle::Style2: return {5, 80, 5, 5, 5};
    case AIStyle::Style3: return {30, 20, 10, 10, 30};
    case AIStyle::Style4: return {10, 10, 35, 35, 10};
    default: return {};
    }
}

AttackWeights AttackWeights::OfRaidStyle(AIStyle style) {
    switch (style) {
    case AIStyle::StyleSpamSkill1: return {0, 100, 0, 0, 0};
    case AIStyle::StyleTeleportAndMelee: return {50, 0, 0, 0, 50};
    case AIStyle::StyleSkillPower1: return {0, 0, 100, 0, 0};
    case AIStyle::StyleSkillPower2: return {0, 0, 0, 100, 0};
    case AIStyle::StyleTeleportAndPower2: return {0, 0, 0, 50, 50};
    case AIStyle::StyleTeleportAndPower1And2: return {0, 0, 34, 33, 33};
    default: return {};
    }
}

// The checks run from power 2 downwards and stop at the first that `ki` covers, so they rely on
// costs falling in that order.
AttackWeights AttackWeights::Affordable(float ki, const Costs& costs, bool isNear) const {
    AttackWeights left = *this;
    if (ki >= costs.power2) return left;

    // With 40, 10, 5, 5, 40 near the hero, power 2's 5 splits into 1.25 for each other attack.
    // From afar melee's 40 is dropped, not shared, and the total falls to 60.
    float share = isNear ? left.power2 * 0.25f : left.power2 / 3;
    left = {isNear ? left.melee + share : 0, left.skill1 + share, left.power1 + share, 0,
            left.teleport + share};
    if (ki >= costs.power1) return left;

    share = isNear ? left.power1 / 3 : left.power1 * 0.5f;
    left = {isNear ? left.melee + share : 0, left.skill1 + share, 0, 0, left.teleport + share};
    if (ki >= costs.skill1) return left;

    // Skill 1's share is not passed on: what remains is melee and teleport, or teleport alone from
    // afar.
    if (ki < costs.teleport) return {100, 0, 0, 0, 0};
    return {left.melee, 0, 0, 0, isNear ? left.teleport : 100};
}
