#pragma once

class CharController;
class Skeleton;

namespace Player {
/// For developers: a flickering double of the hero, which plays power 2 once and is gone.
void CloneShadowHero(CharController& hero);
/// Cycles the skeleton through five bright tints until it is hidden or gone.
void RandomColorChar(Skeleton& skeleton);
}  // namespace Player
