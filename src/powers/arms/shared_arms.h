// The arms that more than one strategy has.
#pragma once

#include "powers/base_power_skill.h"
#include "powers/patterns/shot.h"

/// The row of the hero table that the player picked to fight: in a versus fight the one chosen on
/// its screen, elsewhere the league's bot.
int ChosenOpponent();

/// Where a great ball gathers.
inline constexpr Vec2 kOverShoulder{-0.5f, 1};

/// A ball of seven times the attack value that grows through the charge and is then thrown.
Arm GreatBall(Step cry, int prefab, int effect, Place at = AtSelf(kOverShoulder));
/// A giant blade of seven times the attack value, held up and swung down.
Arm GreatSword(Step cry, int prefab, int effect, bool isBladeShown = true);
/// The object of a blast that swallows both fighters.
Shot SwallowingBlast(int prefab, Place at);
/// A line thrown from the hands, and the fighter turned at its foe first if it aims.
Step Seam(float multiple, bool isAimed = true);
/// Where a summoned dragon drifts to from its caster before it sets off.
Vec2 DragonDrift();
/// A bolt from the sky.
Step Smite(int prefab, float multiple);
