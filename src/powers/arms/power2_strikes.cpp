// The second powers of the brawlers and the tailed forms, which differ from form to form.
#include "powers/arms/shared_arms.h"
#include "powers/arms/strategies.h"
#include "powers/patterns/carried_strike.h"
#include "powers/patterns/volley.h"
#include "powers/power_slot.h"

using enum CharacterID;
using enum AnchorRole;
using F = Characters;

namespace {
constexpr HitSpec kBrawlerBlow = Blow(6, 6, 3);
constexpr float kFistGap = 4, kBladeGap = 8;

// OnFrontOf makes the gap negative, so the fighter appears on its own side of the foe: with the
// foe at x = 10 and a gap of 4, a fighter coming from the left lands at 6 and one from the right
// at 14.
Step StepUp(float gap) {
    return SkillTypeDashAttack(TypeAttackMelee::OnFrontOf, gap);
}

/// As the opponent, a swordsman strikes from where he stands; only one hero draws him in.
void StepUpToRival(PowerSlot& slot) {
    // The rival's form is read when the release runs, because the arms may be built before the
    // other fighter is on the field. StepUp only returns a step, so it has to be called with the
    // slot here to take effect.
    if (slot.caster.Other().Form() == Doflamingo) StepUp(kFistGap)(slot);
}

// Builds a whole arm round one Thrust. The approach comes before Carry, so the hit box is put on
// once the fighter stands next to its foe.
Arm PointBlank(Caster owner, Step approach, PowerPose pose, Steps charge = {HandsOn()}) {
    Steps release{QuickCamera(owner.Pick<float>({0.1f, 0.01f})), HandsOff(), std::move(approach),
                  Carry(Carried::Thrust, kBrawlerBlow)};
    // The opponent's arm gives the camera back itself, half a second into the release; the hero's
    // arm schedules nothing of the kind.
    if (!owner.IsHero()) release.push_back(Soon(0.5f, {RestoreCamera()}));
    return {.pose = pose, .charge = std::move(charge), .release = std::move(release)};
}

// Follows the ball that the NarutoTailBeastMode row lets go: 0.1 s into the release, six rounds
// begin at intervals of 0.2 s, each firing one shot with a multiple of 1.
Step IEMoreSkill() {
    const Shot shot{
        .prefab = P2(40), .at = At(Skill1), .hit = Steady(Blow(1, 7, 3)), .tie = Tie::None};
    return Soon(0.1f, {Volley(6, 0.2f, {Fire(shot)})});
}
}  // namespace

BasePowerSkill::Repertoire Power2Luffy::Arms(Caster owner) const {
    // The side settles the gap when the row is built. In the F::Doflamingo row a hero stops 8
    // units away and an opponent 4; in the F::Zoro row a hero also takes 8, while an opponent
    // leaves the choice to StepUpToRival.
    const bool isHero = owner.IsHero();
    const Shot creature{
        .prefab = P2(42), .at = At(Power1), .hit = Spent(Blow(2, 4)), .tie = Tie::None};
    // The first row that suits the fighter wins, so order matters: the row with the empty list
    // names nobody in particular and has to stay last.
    return {
        .rows = {
            {{LuffyThirdGear, Gouketsu, DarkLuffyThirdGear},
             {.release = {AimAtFoe(), Carry(Carried::Barrage, kBrawlerBlow),
                          End(1.1f, kKeepCamera)}}},
            {{LuffyFourthGearTankMan},
             {.pose = PowerPose::Throw,
              .charge = {Hold(SwallowingBlast(41, At(Power2)))},
              .release = {Later(1, {Release()})}}},
            {{LuffyFourthGearSneakerman, DarkLuffyFourthGearSneakerman},
             {.release = {HeroChargeCry(), Sound({kSilent, 2}), Volley(8, 0, {Fire(creature)})}}},
            {{F::Zoro},
             PointBlank(owner, isHero ? StepUp(kBladeGap) : StepUpToRival, PowerPose::Blade)},
            {{F::Doflamingo},
             PointBlank(owner, StepUp(isHero ? kBladeGap : kFistGap), PowerPose::Blade)},
            {{Genos}, PointBlank(owner, StepUp(kFistGap), PowerPose::Beam, {})},
            {{}, PointBlank(owner, StepUp(kFistGap), PowerPose::Beam)},
        }};
}

BasePowerSkill::Repertoire Power2Naruto::Arms(Caster owner) const {
    // Height is read off the line to the foe 4 units beyond it, while stopPast sets where the dash
    // ends. For a foe 10 units away on the same level, -4 stops at 6 and 0 at 10, yet both take
    // 0.3 s, since Dash times a short stop as the whole way.
    const DashPath upToFoe{
        .secondsPerUnit = 0.03f, .aimPast = 4, .stopPast = owner.Pick<float>({-4, 0})};
    // The halves are for the row that holds two balls at once. Their multiples add up to 8,
    // slightly more than the 7 of the single ball.
    const HitSpec half = Blow(4, 7, 0.5f), whole = Blow(7, 7, 0.5f);
    // Resolve puts these shared steps round the release of whichever row is chosen, so End(1.1f)
    // comes on top of the End that the first row's dash runs on arrival. No row here is a
    // catch-all: a form that none suits gets an empty arm, whose release still runs the shared
    // steps.
    return {.first = {QuickCamera()},
            .last = {End(1.1f)},
            .rows = {
                {{NarutoNormal, DarkNarutoNormal},
                 {.charge = {Carry(P2(38), More, whole)},
                  .release = {Release(), Dash(upToFoe, {End(0.5f, kKeepBoth)})}}},
                {{NarutoSagaMode, DarkNarutoSaga},
                 {.pose = PowerPose::Throw,
                  .charge = {VoiceOf(TargetType::Player, 2), Hold({.prefab = P2(39),
                                                                   .at = AtSelf(kOverShoulder),
                                                                   .hit = Blow(7, 7),
                                                                   .isCutShort = true})},
                  .release = {Release()}}},
                {{NarutoTailBeastMode, DarkNarutoTailBeastMode},
                 {.charge = {Hold({.prefab = P1(34),
                                   .at = owner.IsHero() ? At(Skill1) : AtSelf(),
                                   .hit = whole,
                                   .isCutShort = true})},
                  .release = {Release(), IEMoreSkill()}}},
                {{NarutoKuramaLinkMode, NarutoSixPathsSaga, DarkNarutoSixPath,
                  DarkNarutoKuramaLinkMode},
                 {.pose = PowerPose::Throw,
                  .charge = {Hold({.prefab = P1(34),
                                   .at = At(Power1, {-1.5f, 1.5f}),
                                   .hit = half,
                                   .isCutShort = true}),
                             Hold({.prefab = P1(33),
                                   .at = At(Power1, {1.5f, 1.5f}),
                                   .hit = half,
                                   .tie = Tie::Bonus})},
                  .release = {Release()}}},
                {{NarutoTheLast, DarkNarutoTheLast},
                 {.pose = PowerPose::Blade,
                  .release = {CloseUpOnFoe(), Fire({.prefab = P2(47),
                                                    .at = AtFoe(),
                                                    .hit = Spent(Blow(6, 6, 3)),
                                                    .tie = Tie::None,
                                                    .isCutShort = true})}}},
            }};
}
