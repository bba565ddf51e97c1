// The commonest power: an object is put somewhere, given its hit, and fired at once or later.
#pragma once

#include "battle/game_manager.h"
#include "powers/patterns/step.h"

/// An entry of one of the two lists of power templates.
struct Prefab {
    TemplateList list;
    int index;

    GameObject& Spawn(Caster caster, Vec2 position) const;
};
constexpr Prefab P1(int index) {
    return {GameManager::arrPrefabSkillPower1, index};
}
constexpr Prefab P2(int index) {
    return {GameManager::arrPrefabSkillPower2, index};
}

/// A point of the field, worked out when it is needed.
using Place = std::function<Vec2(Caster)>;
Place At(BySide<AnchorRole> anchor, Vec2 offset = {});
Place AtSelf(Vec2 offset = {});
Place AtFoe(Vec2 offset = {});
/// The nearest point at which a figure is not sunk into the floor.
Vec2 AboveFloor(Vec2 point);

/// A hit that shakes and knocks down: its multiple of the attack value, its effect, and how long
/// that stays.
constexpr HitSpec Blow(float multiple, int effect, float effectSeconds = 5) {
    return {.damage = multiple, .idEffHit = effect, .timeDesEffHit = effectSeconds};
}
/// The same hit without the shake, without the knock-down, or using its object up.
constexpr HitSpec Steady(HitSpec hit) {
    hit.isShake = false;
    return hit;
}
constexpr HitSpec Light(HitSpec hit, bool isLight = true) {
    hit.isHitFalling = !isLight;
    return hit;
}
constexpr HitSpec Spent(HitSpec hit, float delay = 0) {
    hit.isDestroyWhenHit = true;
    hit.timeDestroy = delay;
    return hit;
}

/// How an object is tied to its caster. A hit on the caster removes the last `Main` one, the last
/// `Bonus` one and all `Copy` ones.
enum class Tie { Main, Bonus, Copy, None };

struct Shot {
    Prefab prefab;
    /// Many objects place themselves.
    Place at = AtSelf();
    HitSpec hit;
    Tie tie = Tie::Main;
    /// It goes at the end step, wherever it is by then.
    bool isCutShort = false;
    /// Called before the object is given its hit, and after.
    std::function<void(GameObject&)> prepare{}, adjust{};
};

/// A weapon that waits for its release pointing straight down.
void PointDown(GameObject& object);

/// Puts the object on the field with its hit, unfired.
GameObject& Spawn(const Shot& shot, PowerSlot& slot);

/// For an object that sets off by itself.
Step Put(Shot shot);
Step Fire(Shot shot);
/// Keeps the object for `Release`. Once the charge is over it does nothing.
Step Hold(Shot shot);
/// Fires whatever is still held.
Step Release();
/// A hit on the caster no longer removes its last object.
Step LetGo();
/// Fires it, and a hit on the caster no longer removes it.
Step Throw();

/// A beam in place of the charge glows.
Step SkillTypeKame(Prefab beam, AnchorRole from, HitSpec hit);
/// A giant blade is held upright, and settles into the hands.
Step SkillTypeSword(Prefab sword, HitSpec hit, AnchorRole at = AnchorRole::Power2,
                    bool isBladeShown = true, bool isCutShort = false);
