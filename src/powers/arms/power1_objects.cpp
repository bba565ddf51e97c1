// First powers that rain, summon or throw something of their own.
#include "engine/base/random.h"
#include "powers/arms/shared_arms.h"
#include "powers/arms/strategies.h"
#include "powers/patterns/carried_strike.h"
#include "powers/patterns/volley.h"
#include "powers/power_slot.h"
#include "skills/dragon.h"
#include "skills/great_skill_thanos69.h"
#include "skills/skills_movement.h"

using enum CharacterID;
using enum AnchorRole;
using F = Characters;

namespace {

// Builds the step tables for first powers whose harm comes from separate objects: rows of shots,
// summoned creatures, an arsenal or a nest. An Arms method pairs sets of forms with an arm, and an
// arm splits its work into charge steps and release steps, which run later against a PowerSlot.
// What a charge holds passes to the release through slot.held, while the arsenal and the nest are
// recorded in the caster's objSkill. Because the steps outlive the call that builds them, the
// values they need are copied or moved into them.
Vec2 AtAnyPortal(Caster caster) {
    const std::vector<Ref<GameObject>>& portals = caster.Self().lstObjPortal;
    // Without this exit the draw would index an empty list; a caster with no open portal uses its
    // own Power1 anchor instead.
    if (portals.empty()) return caster.At(Power1);
    // The result is used directly as an index, so the draw has to stay below the size: with three
    // portals the usable values are 0, 1 and 2.
    const int drawn = Random::Range(0, static_cast<int>(portals.size()));
    return portals[static_cast<size_t>(drawn)]->Position();
}

/// A quick row of shots.
Step IEActiveSkillToppo(int count, int prefab, std::function<void(GameObject&)> prepare = {}) {
    // The hero's shots leave from Skill1 and the opponent's from Power1. A caller that leaves out
    // prepare passes an empty function, so its shots keep the look of their prefab.
    return Volley(count, 0.1f,
                  {HandsOff(), Fire({.prefab = P1(prefab),
                                     .at = At({Skill1, Power1}),
                                     .hit = Blow(1, 4, 3),
                                     .tie = Tie::None,
                                     .prepare = std::move(prepare)})});
}

/// A ram through the foe.
Step WaitCaptain() {
    // The blow is attached before the dash begins, so the body already carries it while moving.
    // The End is handed to the dash rather than listed after it, which ties it to that movement.
    return Soon(0.01f, {GlowOff(kWhite), Carry(Carried::Dash, Blow(4, 3, 3)),
                        Dash({.aimPast = 2}, {End(0.5f, kKeepBoth)})});
}

/// A release that takes its time, and keeps to it even if the fighter is hit meanwhile.
Steps OnSkillSpiderman(Step attack) {
    const Step heroGlowOff = [](PowerSlot& slot) {
        if (slot.caster.IsHero()) GlowOff(kWhite)(slot);
    };
    // The delays add up because the second Soon sits inside the first: hands and glow go at 0.1,
    // and the attack follows 0.4 later, at 0.5. With WaitCaptain as the attack, its own 0.01 comes
    // on top.
    return {Soon(0.1f, {HandsOff(), heroGlowOff, Soon(0.4f, {std::move(attack)})})};
}

// Given to a volley as its prepare function. The component is used unchecked, so this fits only
// prefabs that carry SkillsMovement.
void WearSecondSkin(GameObject& shot) {
    shot.GetComponent<SkillsMovement>()->ChangeSkeletonSkin("1");
}

// Works on what Hold left in slot.held, so it has to stand before Release() in its row. An entry
// may have become null since the charge and is then skipped.
void SendSummoned(PowerSlot& slot) {
    for (const auto& creature : slot.held) {
        if (creature) creature->GetComponent<SkillsMovement>()->ChangeAnimation("skill_2");
    }
}

// The arsenal is recorded in objSkill before Action starts, so whatever Action sets off already
// finds it on the caster.
void CallArsenal(PowerSlot& slot) {
    GameObject& arsenal = P1(24).Spawn(slot.caster, {});
    slot.caster.Self().objSkill = arsenal;
    arsenal.GetComponent<GreatSkillThanos69>()->Action(slot.caster);
}

void OpenNest(PowerSlot& slot) {
    GameObject& nest = P1(57).Spawn(slot.caster, slot.caster.At(Power1));
    slot.caster.Self().objSkill = nest;
    nest.GetComponent<SkillsPowerSnake>()->InitSkill(slot.caster, Blow(0.7f, 7, 3));
}
}  // namespace

// AtAnyPortal is passed as a function, not called here, so the portals are looked up when the shot
// is placed rather than when this table is built.
BasePowerSkill::Repertoire Power1Kaguya::Arms(Caster) const {
    const Shot pearl{
        .prefab = P1(48), .at = AtAnyPortal, .hit = Blow(0.8f, 6, 3), .tie = Tie::None};
    return {.first = {QuickCamera()},
            .last = {End(0.5f)},
            .rows = {{{}, {.pose = PowerPose::Throw, .release = {Volley(8, 0.1f, {Put(pearl)})}}}}};
}

BasePowerSkill::Repertoire Power1Yhwach::Arms(Caster) const {
    return {.first = {QuickCamera()},
            .last = {End(0.5f)},
            .rows = {{{}, {.pose = PowerPose::Blade, .release = {DelaySuperMan(P1(47))}}}}};
}

BasePowerSkill::Repertoire Power1Objects::Arms(Caster owner) const {
    // Both sides share the Thor row, so the difference is settled here: the hero glows white and
    // uses voice 2, the opponent shows its hands and uses voice 1.
    const Steps stormCharge =
        owner.IsHero() ? Steps{HandsOn(), GlowOn(kWhite), Voice(2)} : Steps{HandsOn(), Voice(1)};
    // The volley's lambda copies this shot, since the local is gone by the time the volley runs.
    const Shot lightWeapon{.prefab = P2(25), .hit = Blow(0.4f, 2), .tie = Tie::Bonus};
    return {
        .rows = {
            {{F::Toppo}, {.charge = {HandsOn()}, .release = {IEActiveSkillToppo(7, 17)}}},
            {{NinjaLangMua2}, {.release = {IEActiveSkillToppo(2, 55, WearSecondSkin)}}},
            {{F::NinjaLangMua}, {.release = {IEActiveSkillToppo(2, 55)}}},
            {{SpidermanOrginal, VenomOriginal},
             {.charge = {HandsOn()}, .release = OnSkillSpiderman(Seam(4))}},
            {{SpidermanCosmic},
             {.charge = {HandsOn()}, .release = OnSkillSpiderman(WaitCaptain())}},
            {{F::Hulk}, {.charge = {HandsOn()}, .release = {HandsOff(), WaitCaptain()}}},
            {{F::Batman},
             {.charge = {AimAtFoe(), Sound({1, kSilent}), Voice({kSilent, 1}), HandsOn(),
                         Hold({.prefab = P1(21), .hit = Light(Blow(1, 4, 0.5f))})},
              .release = {Release(), HandsOff()}}},
            {{F::Thor, F::NinjaLangSuongMu},
             {.pose = PowerPose::Throw,
              .charge = stormCharge,
              .release = {HandsOff(), GlowOff(kWhite), Smite(20, 4)}}},
            {{ThanosSercetWar},
             {.pose = PowerPose::Throw,
              .charge = {GlowOn()},
              .release = {GlowingVolley(
                  10, [=](int) { return Steps{Fire(lightWeapon)}; }, FighterEffect::Charge,
                  kShortAfterglow)}}},
            {{ThanosEndgame},
             {.pose = PowerPose::Throw, .charge = {GlowOn()}, .release = {GlowOff(), CallArsenal}}},
            {{F::Deidara},
             {.pose = PowerPose::Throw, .release = {DelaySuperMan(P2(25), kShortAfterglow)}}},
            {{Jiraiya},
             {.charge = {HandsOn(),
                         Hold({.prefab = P1(54), .at = At(Skill1), .hit = Blow(3, 4, 3)})},
              .release = {HandsOff(), SendSummoned, Release()}}},
            {{Tsunade},
             {.charge = {HandsOn()},
              .release = {HandsOff(),
                          Fire({.prefab = P1(58), .at = At(Skill1), .hit = Blow(3, 4, 3)})}}},
            {{F::OrichimaruWhiteSnake}, {.release = {OpenNest}}},
        }};
}
