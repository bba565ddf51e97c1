/*
 * Keeps one arm of a strategy's repertoire, its release wrapped in the shared first and last
 * steps.
 */
#include "powers/base_power_skill.h"

void BasePowerSkill::Resolve(const FighterBase& fighter) {
    const Repertoire all = Arms(fighter.side);
    const Row* row = FirstFor(fighter, all.rows);
    arm = row ? row->arm : Arm{};
    arm.release = {Together(all.first), Together(arm.release), Together(all.last)};
}
