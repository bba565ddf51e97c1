#pragma once

#include "engine/base/math.h"

class BaseSkill;
class CharController;
class Skeleton;

namespace Player {
/// Puts entry `index` of the first powers' templates at `position` for the hero, as its `objSkill`
/// if `isSetObjSkill`; plays voice `idPlayVoice` unless it is negative, and tilts the hero at its
/// foe or levels it.
BaseSkill& InstanceSkillPower1(int index, Vec2 position, bool isSetObjSkill, bool isChangeAngle,
                               int idPlayVoice);
/// Shows or hides the glows on the hero's hands.
void ActiveEffHand(bool on);
/// For developers: a flickering double of the hero, which plays power 2 once and is gone.
void CloneShadowHero(CharController& hero);
/// Cycles the skeleton through five bright tints until it is hidden or gone.
void RandomColorChar(Skeleton& skeleton);
}  // namespace Player
