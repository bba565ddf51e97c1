/*
 * Builds the arms, shots and steps that several strategies put into their rows, and looks up the
 * opponent that was picked. Nothing strikes while these functions run: they return descriptions
 * that a strategy stores and a slot runs later. The great ball and the great sword are both
 * readied in the charge and let go by Throw in the release.
 */
#include "powers/arms/shared_arms.h"

#include "battle/fighter/fight.h"
#include "data/variable_system.h"

int ChosenOpponent() {
    return IsMode(GameMode::Versus) ? VariableSystem::idEnemyVerus
                                    : VariableSystem::leagueMatch.IdBot;
}

Arm GreatBall(Step cry, int prefab, int effect, Place at) {
    return {.pose = PowerPose::Throw,
            .charge = {std::move(cry), HandsOn(),
                       Hold({.prefab = P2(prefab), .at = std::move(at), .hit = Blow(7, effect)})},
            .release = {Throw()}};
}

Arm GreatSword(Step cry, int prefab, int effect, bool isBladeShown) {
    const Step sword =
        SkillTypeSword(P2(prefab), Blow(7, effect), AnchorRole::Power2, isBladeShown);
    return {.pose = PowerPose::Blade,
            .charge = {std::move(cry), HandsOn(), sword},
            .release = {Throw()}};
}

Shot SwallowingBlast(int prefab, Place at) {
    return {.prefab = P2(prefab), .at = std::move(at), .hit = Steady(Blow(7, 5))};
}

Step Seam(float multiple, bool isAimed) {
    // The line is the same either way; aiming only puts a turn before it.
    const Shot line{.prefab = P1(19), .at = At(AnchorRole::Power1), .hit = Blow(multiple, 6, 3)};
    if (!isAimed) return Fire(line);
    return Together({AimAtFoe(), Fire(line)});
}

Step Smite(int prefab, float multiple) {
    return Fire({.prefab = P1(prefab), .hit = Blow(multiple, 7, 3)});
}
