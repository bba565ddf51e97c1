/*
 * Makes the objects of a power and settles who may fire or remove them afterwards. `Put`, `Fire`
 * and `Hold` only store a `Shot`; the object is made and its `Place` worked out when the step
 * runs, so it appears where the fighters are by then. Held objects pass through `slot.held` from
 * `Hold` in the charge to `Release`.
 */
#include "powers/patterns/shot.h"

#include "powers/power_slot.h"
#include "skills/base_skill.h"
#include "skills/skill_spawner.h"
#include "skills/skill_sword.h"

namespace {
constexpr Vec2 kSwordSettling{0, -0.6f};
}  // namespace

GameObject& Prefab::Spawn(Caster caster, Vec2 position) const {
    return SkillSpawner::Spawn(caster, list, index, position);
}

Place At(BySide<AnchorRole> anchor, Vec2 offset) {
    return [=](Caster caster) { return caster.At(caster.Pick(anchor)) + offset; };
}

Place AtSelf(Vec2 offset) {
    return [=](Caster caster) { return caster.Position() + offset; };
}

Place AtFoe(Vec2 offset) {
    return [=](Caster caster) { return caster.FoePosition() + offset; };
}

Vec2 AboveFloor(Vec2 point) {
    return {point.x, std::max(point.y, Field::kStandingY)};
}

void PointDown(GameObject& object) {
    object.localRotation = -90;
}

GameObject& Spawn(const Shot& shot, PowerSlot& slot) {
    const Caster caster = slot.caster;
    GameObject& object = shot.prefab.Spawn(caster, shot.at(caster));
    if (shot.tie == Tie::Main) caster.Self().objSkill = object;
    if (shot.tie == Tie::Bonus) caster.Self().objSkill_Bonus = object;
    if (shot.tie == Tie::Copy) {
        // Entries that have become null go first, so the list does not grow with every copy ever
        // fired.
        std::erase(slot.lstSkillCopy, nullptr);
        slot.lstSkillCopy.emplace_back(object);
    }
    if (shot.isCutShort) slot.objSkill = object;

    if (shot.prepare) shot.prepare(object);
    SkillExtenstions::InitSkill(object, caster, shot.hit);
    // `adjust` follows `InitSkill`, so it has the last word on whatever both of them set.
    if (shot.adjust) shot.adjust(object);
    return object;
}

Step Put(Shot shot) {
    return [shot = std::move(shot)](PowerSlot& slot) { Spawn(shot, slot); };
}

Step Fire(Shot shot) {
    return [shot = std::move(shot)](PowerSlot& slot) {
        SkillExtenstions::ActionSkill(Spawn(shot, slot));
    };
}

Step Hold(Shot shot) {
    return [shot = std::move(shot)](PowerSlot& slot) {
        // A step that waited may come due after `Release` has emptied the list, and an object made
        // then would hang there unfired.
        if (slot.isCharging) slot.held.emplace_back(Spawn(shot, slot));
    };
}

Step Release() {
    return [](PowerSlot& slot) {
        // The list is emptied before anything is fired, so a second `Release` finds nothing and
        // `DropUnfinished` cannot recycle what is already under way.
        for (const auto& object : std::exchange(slot.held, {})) {
            if (object && object->ActiveInHierarchy()) SkillExtenstions::ActionSkill(*object);
        }
    };
}

Step LetGo() {
    // Only the `Main` reference is cleared: the object stays on the field, and `Bonus` and `Copy`
    // ties still hold.
    return [](PowerSlot& slot) { slot.caster.Self().objSkill = nullptr; };
}

Step Throw() {
    return Together({LetGo(), Release()});
}

Step SkillTypeKame(Prefab beam, AnchorRole from, HitSpec hit) {
    return Together(
        {GlowOff(), GlowOff(kWhite), Fire({.prefab = beam, .at = At(from), .hit = hit})});
}

Step SkillTypeSword(Prefab sword, HitSpec hit, AnchorRole at, bool isBladeShown, bool isCutShort) {
    const auto raise = [=](GameObject& object) {
        object.localRotation = 90;
        auto& blade = *object.GetComponent<SkillSword>();
        blade.ShowBlade(isBladeShown);
        // The goal lies 0.6 below the point where the blade was put: from a height of 2 it heads
        // for 1.4.
        blade.MoveToDir(object.Position() + kSwordSettling, 1, 1);
    };
    return Hold(
        {.prefab = sword, .at = At(at), .hit = hit, .isCutShort = isCutShort, .prepare = raise});
}
