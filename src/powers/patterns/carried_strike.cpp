/*
 * Brings a fighter to its foe and fixes hit boxes to its body so that they travel with it. Most
 * functions return steps, which read the fighters' positions when the slot runs them and not when
 * the arm is built. What they attach is listed in slot.carried, and spawned prefabs also in
 * slot.held, for steps that later act on held objects. Dash and Dive leave the travel to slot.Move
 * and hand it the steps for the arrival.
 */
#include "powers/patterns/carried_strike.h"

#include "battle/camera_controller.h"
#include "battle/fighter/fighter_body.h"
#include "core/util/geometry.h"
#include "engine/anim/animator.h"
#include "powers/power_slot.h"
#include "skills/base_skill.h"

namespace {
constexpr float kShortestDash = 0.1f;
constexpr float kDiveHeight = 4, kDiveHangSeconds = 0.5f, kDiveSeconds = 0.4f,
                kDiveEndSeconds = 0.5f;
constexpr float kHeroDiveSmoothing = 0.01f;

/// Where each strike is carried: a drop or an ambush on the helper's place behind the shoulder,
/// the point-blank blow above the head, the rush round the middle, every other at the chest.
AnchorRole AnchorOf(Carried strike) {
    switch (strike) {
    case Carried::Dive:
    case Carried::Burst: return AnchorRole::Helper;
    case Carried::Thrust: return AnchorRole::Power2;
    case Carried::Dash: return AnchorRole::Center;
    default: return AnchorRole::Power1;
    }
}

/// +1 if the foe stands to the right, else -1.
float WayToFoe(Caster caster) {
    // Fighters at the same x give -1, so callers can multiply a gap by this without losing it.
    return caster.Position().x < caster.FoePosition().x ? 1.f : -1.f;
}

void Appear(Caster caster, Vec2 point) {
    FighterBase& fighter = caster.Self();
    // The body is hidden before the move and shown after ScaleCheck, so the jump itself isn't
    // seen.
    fighter.body->Vanish();
    fighter.SetPosition(point);
    fighter.ScaleCheck();
    fighter.body->Reappear();
}

void CarryOn(PowerSlot& slot, Prefab prefab, GameObject& on, HitSpec hit) {
    GameObject& object = prefab.Spawn(slot.caster, {});
    object.SetParent(&on, false);
    SkillExtenstions::InitSkill(object, slot.caster, hit);
    slot.carried.emplace_back(object);
    slot.held.emplace_back(object);
}
}  // namespace

Vec2 InsideArena(Vec2 point) {
    return glm::clamp(point, {-Field::kEdge, Field::kStandingY}, {Field::kEdge, Field::kCeiling});
}

Step Carry(Carried strike, HitSpec hit) {
    return [=](PowerSlot& slot) {
        GameObject& box = SkillSpawner::Carry(slot.caster, strike, AnchorOf(strike));
        slot.carried.emplace_back(SkillExtenstions::InitSkill(box, slot.caster, hit));
    };
}

Step Carry(Carried strike, HitSpec hit, BySide<AnchorRole> on) {
    return [=](PowerSlot& slot) {
        const Caster caster = slot.caster;
        const AnchorRole anchor = caster.Pick(on);
        GameObject& box = SkillSpawner::Carry(caster, strike, anchor);
        // The box hangs on another anchor but starts at its usual place. If that place is (0.5, 1)
        // and the new anchor is at (0.2, 0.4), the offset is (0.3, 0.6); from then on the box
        // follows the new anchor.
        box.localPosition =
            caster.Anchor(AnchorOf(strike)).localPosition - caster.Anchor(anchor).localPosition;
        slot.carried.emplace_back(SkillExtenstions::InitSkill(box, caster, hit));
    };
}

Step Carry(Prefab prefab, AnchorRole anchor, HitSpec hit) {
    return [=](PowerSlot& slot) { CarryOn(slot, prefab, slot.caster.Anchor(anchor), hit); };
}

Step Carry(Prefab prefab, FighterEffect glow, HitSpec hit) {
    return [=](PowerSlot& slot) { CarryOn(slot, prefab, slot.caster.Self().Effect(glow), hit); };
}

Step StrikeWithGlow(HitSpec hit) {
    return [=](PowerSlot& slot) {
        const Caster caster = slot.caster;
        slot.carried.emplace_back(SkillSpawner::CarryOnGlow(caster, FighterEffect::ChargeWhite));
        GameObject& glow = caster.Self().Effect(FighterEffect::ChargeWhite);
        SkillExtenstions::InitSkill(glow, caster, hit);
        if (caster.IsHero()) slot.objSkill = glow;
    };
}

Step Dash(DashPath path, Steps arrival) {
    return [path, arrival = std::move(arrival)](PowerSlot& slot) {
        const Vec2 from = slot.caster.Position(), foe = slot.caster.FoePosition();
        const float way = WayToFoe(slot.caster);
        // The height comes from the line through both fighters, prolonged past the foe. From (0,
        // 0) to a foe at (10, 2) with aimPast 5, it is read at x = 15 and gives 3; path.highest
        // then caps how far above the foe the dash may end.
        const float y = Utils::GetYInVectorIntoTwoPoint(from, foe, foe.x + way * path.aimPast);
        const Vec2 to =
            InsideArena({foe.x + way * path.stopPast, std::min(y, foe.y + path.highest)});
        // A dash that stops short takes as long as the whole way would.
        const float length = glm::distance(from, path.stopPast < 0 ? Vec2{foe.x, to.y} : to);
        // A dash of almost no length would be over at once, so it takes shortestSeconds instead; a
        // value of 0 there switches this minimum off.
        const float seconds = length > kShortestDash || path.shortestSeconds == 0
                                  ? length * path.secondsPerUnit
                                  : path.shortestSeconds;
        slot.Move(to, seconds, 0, arrival);
    };
}

Step SkillTypeDashAttack(TypeAttackMelee where, float distance) {
    // Any kind other than OnBehind counts as the near side of the foe.
    const float past = where == TypeAttackMelee::OnBehind ? distance : -distance;
    return [=](PowerSlot& slot) {
        const Caster caster = slot.caster;
        Appear(caster, InsideArena(caster.FoePosition() + Vec2{WayToFoe(caster) * past, 0}));
    };
}

// Places the given object, not a fighter, beside or above the target; a type other than OnX or OnY
// leaves it where it is. The animator that is switched to the attack belongs to the fighter of
// targetType, whatever object was moved.
GameObject& SkillTypeDashAttack(GameObject& trans, const GameObject& target, TypeAttackMelee type,
                                float dir, TargetType targetType) {
    if (type == TypeAttackMelee::OnY) trans.SetPosition(target.Position() + Vec2{0, dir});
    if (type == TypeAttackMelee::OnX) trans.SetPosition(target.Position() + Vec2{dir, 0});
    Animator& graph = *Caster(targetType).Self().anim;
    graph.SetBool("isSkillPower", false);
    graph.SetBool("Attack1", true);
    return trans;
}

Step Dive(float past, Ending ending) {
    const auto fall = [=](PowerSlot& slot) {
        const Caster caster = slot.caster;
        if (caster.IsHero()) Caster::Camera().smoothTime = kHeroDiveSmoothing;
        const Vec2 landing = InsideArena(caster.FoePosition() + Vec2{WayToFoe(caster) * past, 0});
        // The height is added after the landing point has been clamped, so the drop is 4 units
        // even under the ceiling. The fighter hangs for 0.5 s and falls for 0.4 s, and End runs on
        // landing.
        Appear(caster, landing + Vec2{0, kDiveHeight});
        slot.Move(landing, kDiveSeconds, kDiveHangSeconds, {End(kDiveEndSeconds, ending)});
    };
    // The fall is set up before Carry, so the box is put on a body that is already above the foe;
    // it is there through the hang as well as the drop.
    return Together({CloseUpOnFoe(), fall, Carry(Carried::Dive, Smash(6))});
}
