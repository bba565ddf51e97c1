// First powers that the fighter deals with its own body or blade.
#include "powers/arms/strategies.h"
#include "powers/patterns/carried_strike.h"
#include "powers/patterns/copy_rush.h"

using enum CharacterID;

namespace {
/// A rush straight onto the foe, inside a bow wave.
Step Rush(HitSpec hit, BySide<AnchorRole> on = AnchorRole::Center) {
    // Together makes one step of the carried blow and the dash, so a row can list the rush as a
    // single entry. At 0.03 seconds per unit, a gap of 10 units asks for 0.3 seconds.
    return Together(
        {Carry(Carried::Dash, hit, on), Dash({.secondsPerUnit = 0.03f}, {End(0.5f, kKeepTilt)})});
}

/// The bow wave is carried round the middle, or on the chest by the forms that gather there.
Arm DashThrough(Step charge, DashPath path, AnchorRole on = AnchorRole::Center) {
    // The callers vary the charge, the path and the anchor, while the blow stays the same. The
    // wave is attached before the dash, and the End belongs to the dash, so the finish follows the
    // movement instead of a separate timer.
    return {
        .charge = {std::move(charge)},
        .release = {Carry(Carried::Dash, Blow(4, 9, 3), on), Dash(path, {End(0.5f, kKeepBoth)})}};
}

// The order matters: the close-up comes first, then the caller's camera step, which settles how
// the strike is seen. The fighter is sent behind the foe before the burst is attached to it.
Arm Ambush(Step camera) {
    return {.pose = PowerPose::Blade,
            .release = {CloseUpOnFoe(), std::move(camera),
                        SkillTypeDashAttack(TypeAttackMelee::OnBehind, 2),
                        Carry(Carried::Burst, Smash(7)), End(1.5f)}};
}
}  // namespace

BasePowerSkill::Repertoire Power1Hit::Arms(Caster owner) const {
    // Both sides aim 2 past the foe, but stopPast is 0 for the hero and 2 for the opponent.
    const DashPath through{
        .aimPast = 2, .stopPast = owner.Pick<float>({0, 2}), .shortestSeconds = 0.1f};
    // RockLee is listed twice. As an opponent it gets the path with aimPast and stopPast; as a
    // hero it fails that condition and shares the next row, whose path sets nothing but the
    // shortest time.
    return {.rows = {
                {Who::If(!owner.IsHero(), {RockLee}),
                 DashThrough(GlowOn(), through, AnchorRole::Power1)},
                {{CaptainAmerican, WonderWoman, TheFlash, RockLee},
                 DashThrough(GlowOn(), {.shortestSeconds = 0.1f}, AnchorRole::Power1)},
                {{}, DashThrough(HandsOn(), through)},
            }};
}

BasePowerSkill::Repertoire Power1Luffy::Arms(Caster owner) const {
    // One blow serves two carriers in the Boundman row: the fist takes it through Light, the
    // barrage takes it as it is. Its first value is 4 for the hero and 3 for the opponent.
    const HitSpec twin = Blow(owner.Pick<float>({4, 3}), 10, 3);
    const Steps fist{Carry(Carried::Fist, Blow(6, 10, 3)), End(0.5f)};
    // The shot is not tied to the caster, and the arm's End runs on its own time: 1 for the hero,
    // 0.5 for the opponent.
    const Arm creature{.release = {Fire({.prefab = P1(38),
                                         .at = At(AnchorRole::Power1),
                                         .hit = Spent(Smash(6), 0.2f),
                                         .tie = Tie::None}),
                                   End(owner.Pick<float>({1, 0.5f}), kKeepTilt)}};
    // The last row holds only for the hero, so the dark Sneakerman gets the creature on that side
    // alone. With no catch-all row here, a new form has to be added to one of the lists.
    return {
        .first = {QuickCamera(), AimAtFoe()},
        .rows = {
            {{LuffyFourthGearBOUNDMAN, DarkLuffyFourthGearBounceman},
             {.release = {Carry(Carried::Fist, Light(twin)),
                          Carry(Carried::Barrage, twin, AnchorRole::More), End(1.1f)}}},
            {{LuffySecondGear, DarkLuffySecondGear},
             {.charge = {GlowOn(FighterEffect::Helper)}, .release = fist}},
            {{LuffyNormal, LuffyThirdGear, LuffyGear5th, DarkLuffyNormal, DarkLuffyThirdGear},
             {.release = fist}},
            {{LuffyFourthGearTankMan}, {.release = {Rush(Blow(4, 7, 0.5f), AnchorRole::Power1)}}},
            {{LuffyFourthGearSneakerman}, creature},
            {Who::If(owner.IsHero(), {DarkLuffyFourthGearSneakerman}), creature},
        }};
}

// Some arms strike early: the IchigoShinigami row attaches its slash in the charge, leaving the
// release to aim and end, and the FGTIchigo row makes its sword in the charge and lets it go in
// the release.
BasePowerSkill::Repertoire Power1SwordGroup::Arms(Caster owner) const {
    // NineTails and Aizen each have a row for the hero ahead of a shared one that serves the
    // opponent: NineTails then dives with Dive() instead of Dive(3), and Aizen's ambush swaps the
    // view of both fighters for the close-up. These conditional rows must stay above the shared
    // ones.
    return {
        .first = {QuickCamera()},
        .rows = {
            {{IchigoShinigami, DarkIchigoShinigami},
             {.pose = PowerPose::Blade,
              .charge = {HandsOn(), Carry(Carried::Slash, Blow(4, 7, 0.5f), AnchorRole::More)},
              .release = {HandsOff(), AimAtFoe(), End(0.5f)}}},
            {Who::If(owner.IsHero(), {NineTails}),
             {.pose = PowerPose::Blade, .release = {Dive(3)}}},
            {{BankaiIchigo, Kaido, Doflamingo, DarkBankaiIchigo, NineTails},
             {.pose = PowerPose::Blade, .release = {Dive()}}},
            {{HollowifiedIchigo, KisuleUrahara, Hagoromo, ZoroOriginal, AsuraZoro, ZoroHaki,
              DarkHollowifiedIchigo},
             {.pose = PowerPose::Blade,
              .charge = {AimAtFoe()},
              .release = {Carry(Carried::Slash, Smash(6)), End(0.7f)}}},
            {{VastoLordeIchigo, DarkVastoLordeIchigo}, {.release = {SkillTypeCopyChar(P1(39))}}},
            {{FGTIchigo, DarkFGTIchigo},
             {.pose = PowerPose::Blade,
              .charge = {Voice(2),
                         SkillTypeSword(P1(40), Blow(7, 16), AnchorRole::Charge, true, true)},
              .release = {Release(), End(2.5f)}}},
            {Who::If(owner.IsHero(), {Aizen}), Ambush(ShowBothFighters())},
            {{FullbringIchigo, Aizen}, Ambush(CloseUpOnFoe())},
            {{SpeedSoundSonic},
             {.pose = PowerPose::Blade,
              .release = {Rush(Smash(7), {AnchorRole::Center, AnchorRole::More})}}},
        }};
}
