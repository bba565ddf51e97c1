// Second powers that are one great object, charged over the fighter's head.
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "data/variable_system.h"
#include "engine/scene/pool.h"
#include "powers/active_skill_power2.h"
#include "powers/arms/shared_arms.h"
#include "powers/arms/strategies.h"
#include "powers/patterns/carried_strike.h"
#include "powers/power_slot.h"

using enum CharacterID;
using enum AnchorRole;
using F = Characters;

namespace {
// Builds second powers around one large object, or in a few rows a beam or a carried strike. Some
// arms hold the object from the charge and let it go at the release; others make it only at the
// release, so nothing waits in slot.held. The hero's spirit bomb combines both, recycling the ball
// it showed and firing a different one. The ki glow is shared between steps: a charge may light
// it, and the spirit bomb releases and the opening step of Power2Goku put it out. Hero and
// opponent often follow separate rules, chosen by side, game mode or the opponent picked.
constexpr Vec2 kOverHead{-0.5f, 2};
// An offset from the foe: the eruption starts 10 units beneath it and comes up from there.
constexpr Vec2 kUnderground{0, -10};
constexpr float kSlowMotionScale = 0.5f, kSlowMotionSeconds = 2;

// Gives each side its own sound: the hero has its charge cry, and clip 4 is silent for the hero
// and played for the opponent.
Step BallCry() {
    return Together({HeroChargeCry(), Sound({kSilent, 4})});
}

/// Something that is not seen until the release sends it off.
Arm Sent(int prefab, Steps charge = {BallCry(), HandsOn()}) {
    // Passing an empty charge, as the F::Orochimaru row does, drops both the cry and the hand
    // glow. The object is fired rather than held, so the release needs no Throw() or Release().
    return {
        .pose = PowerPose::Throw,
        .charge = std::move(charge),
        .release = {Fire({.prefab = P2(prefab), .at = AtSelf(kOverShoulder), .hit = Blow(7, 15)})}};
}

/// An object that its caster must keep up: a hit on the caster ends it, even in flight.
Arm Sustained(Caster owner, int prefab) {
    // Pose and anchor change together by side: the hero throws from Power2, the opponent stands in
    // the beam pose and holds the object at Power1.
    return {.pose = owner.Pick<PowerPose>({PowerPose::Throw, PowerPose::Beam}),
            .charge = {HandsOn(),
                       Hold({.prefab = P2(prefab), .at = At({Power2, Power1}), .hit = Blow(7, 5)})},
            .release = {Release()}};
}

Arm Hurled(int prefab, std::optional<int> second = {}) {
    Arm arm{.pose = PowerPose::Blade,
            .charge = {HandsOn(), Hold({.prefab = P2(prefab), .hit = Blow(7, 7)})},
            .release = {Release()}};
    // Without a second prefab the arm stays a single held object, as in the F::Thor row;
    // ThorOldKing passes 36 and so gains the bonus.
    if (second) {
        const Shot bonus{
            .prefab = P2(*second), .hit = Blow(7, 2), .tie = Tie::Bonus, .prepare = PointDown};
        // The bonus joins the charge 0.1 later and is held like the first object, so no further
        // release step is added for it.
        arm.charge.push_back(Later(0.1f, {Hold(bonus)}));
    }
    return arm;
}

// Borrows the beam prefab of the first powers, P1(0), with a blow of 7 in place of the 4 used
// there. Level() comes last because straightening the fighter before the beam is made would undo
// the aim.
Arm GreatWave(AnchorRole from, PowerPose pose) {
    return {.pose = pose,
            .charge = {AimAtFoe(), GlowOn(), ChargeCry()},
            .release = {SkillTypeKame(P1(0), from, Blow(7, 2)), Level()}};
}

/// The hero who gathers ki for the plain great ball, and the opponent who does; only the hero's
/// gathering ends in a throw.
constexpr int kKiGatheringHero = 35, kKiGatheringOpponent = 65;
/// The opponents picked to fight who have a great ball of their own.
constexpr int kOtherBallOpponent = 37, kFusedBallOpponent = 52;
// Lighting and putting out the ki glow must name the same effect, so both go through this
// constant.
constexpr FighterEffect kKi = FighterEffect::ChargeKi;
/// What the hero's plain great ball throws, whatever was charged.
const Shot kThrownBall{.prefab = P2(21), .at = AtSelf(kOverShoulder), .hit = Blow(7, 15)};

Step GatherKi() {
    return Together({GlowOn(kKi), ChargeCry()});
}

/// The ball of the charge is only shown: the release throws another in its place.
Step ThrowInstead() {
    // The held ball is removed before the new one is fired, so the two are not in play together.
    // After a ki charge nothing was held: the loop has no work, and the ball is thrown all the
    // same.
    return Together({GlowOff(kKi),
                     [](PowerSlot& slot) {
                         // Taking the list out of the slot first leaves no entry there that points
                         // to a recycled object.
                         for (const auto& object : std::exchange(slot.held, {})) {
                             Pool::Recycle(object);
                         }
                     },
                     Fire(kThrownBall)});
}

// Only the charge differs between the hero's variants; the release throws kThrownBall for all of
// them.
Arm HeroSpiritBomb(Steps charge) {
    return {.pose = PowerPose::Throw, .charge = std::move(charge), .release = {ThrowInstead()}};
}

/// The opponent's ball gathers higher than the hero's. One opponent gathers ki in its place.
Arm OpponentSpiritBomb(int prefab, int effect) {
    // Built once with the chosen prefab and effect, then copied into the charge step, which runs
    // after this function has returned.
    const Step ball =
        Together({ChargeCry(), HandsOn(),
                  Hold({.prefab = P2(prefab), .at = AtSelf(kOverHead), .hit = Blow(7, effect)})});
    const Step charge = [=](PowerSlot& slot) {
        // The choice waits until the charge runs, because the controller is read from the slot's
        // caster. A caster without a controller gets the ball, and so does one with any Id other
        // than 65.
        const EnemyController* ai = slot.caster.Ai();
        (ai && ai->Id == kKiGatheringOpponent ? GatherKi() : ball)(slot);
    };
    // The ki glow is put out in either case, so the release need not know which charge ran.
    return {.pose = PowerPose::Throw, .charge = {charge}, .release = {GlowOff(kKi), Throw()}};
}

Arm Eruption(int prefab) {
    // Aimed at the foe's place and tied to nothing on the caster.
    const Shot rising{
        .prefab = P2(prefab), .at = AtFoe(kUnderground), .hit = Blow(7, 16), .tie = Tie::None};
    const auto slowDown = [](PowerSlot&) {
        // Slow motion at scale 0.5, for a length of 2. It is the last step of the release, so the
        // eruption has already been fired when it sets in.
        Fight().PlaySlowMotionEffect(kSlowMotionScale, kSlowMotionSeconds);
    };
    // The eruption is the slot's alone: a hit on the caster leaves it, and whatever went before.
    const auto keepPlace = [](PowerSlot& slot) {
        // The cast is unchecked, so this step may be used only in a slot that really is an
        // ActiveSkillPower2. It runs in the charge and records where the caster stood before the
        // release.
        static_cast<ActiveSkillPower2&>(slot).posSave = slot.caster.Position();
    };
    return {.pose = PowerPose::Blade,
            .charge = {ChargeCry(), keepPlace, HandsOn()},
            .release = {Fire(rising), LetGo(), HandsOn(), slowDown}};
}
}  // namespace

BasePowerSkill::Repertoire Power2Goku::Arms(Caster) const {
    // Puts out a ki glow before any of the rows below begins, whichever form is fighting.
    return {.first = {GlowOff(kKi)},
            .rows = {
                {{Tsunade}, Sent(66)},
                {{F::Orochimaru}, Sent(64, {})},
                {{F::OrichimaruWhiteSnake}, Sent(64)},
                {{BardockEvilWhite, GokuEvilWhite}, Sent(21)},
                {Who::Named("Gogeta"), GreatBall(BallCry(), 20, 5)},
                {Who::Named("Dark"), GreatBall(BallCry(), 48, 5)},
                {{CaptainAmerican}, GreatBall(BallCry(), 55, 5, At(Power2))},
                {{}, GreatBall(BallCry(), 0, 15)},
            }};
}

BasePowerSkill::Repertoire Power2SpiritBomb::Arms(Caster owner) const {
    // The sides get separate tables because their releases differ: the hero swaps the ball for
    // another, the opponent throws the one it holds.
    if (owner.IsHero()) {
        // The shown ball hangs at kOverShoulder, the same place from which kThrownBall starts, so
        // the exchange happens on the spot. Prefab and effect affect only what is seen during the
        // charge.
        const auto shown = [](int prefab, int effect) {
            return HeroSpiritBomb(
                {ChargeCry(), HandsOn(),
                 Hold(
                     {.prefab = P2(prefab), .at = AtSelf(kOverShoulder), .hit = Blow(7, effect)})});
        };
        // The first row has a condition but no list of forms, so with hero 35 selected it applies
        // whatever the form. It therefore has to precede the Gogeta row.
        return {.rows = {
                    {Who::If(VariableSystem::IDSelected == kKiGatheringHero, {}),
                     HeroSpiritBomb({GatherKi()})},
                    {Who::Named("Gogeta"), shown(20, 5)},
                    {{}, shown(0, 15)},
                }};
    }
    // The opponent's ball goes by whom the player picked to fight, not by the form it has.
    const int picked = IsMode(GameMode::Story) ? -1 : ChosenOpponent();
    // Story mode sets picked to -1, which matches neither 37 nor 52 and leaves the last row with
    // ball 0. Outside it, 37 gives ball 18 and 52 gives ball 20.
    return {.rows = {
                {Who::If(picked == kOtherBallOpponent, {}), OpponentSpiritBomb(18, 20)},
                {Who::If(picked == kFusedBallOpponent, {}), OpponentSpiritBomb(20, 5)},
                {{}, OpponentSpiritBomb(0, 15)},
            }};
}

// Two rows use the same sword, 49, and differ only in the final false passed for the Mangekyo
// forms and ItachiNormal. Forms not named here get sword 14.
BasePowerSkill::Repertoire Power2Trunks::Arms(Caster) const {
    return {.rows = {
                {{SasukeUchiaCurseMarkV2, DarkSasukeMaskV2},
                 {.pose = PowerPose::Throw,
                  .charge = {GlowOn(), ChargeCry()},
                  .release = {GlowOff(), Smite(43, 7)}}},
                {{SasukeRinnegan}, GreatBall(BallCry(), 50, 5)},
                {{DarkSasukeRinnegan}, GreatBall(BallCry(), 48, 5)},
                {{SasukeMangekyoSharingan, DarkSasukeMangekyoSharingan, ItachiNormal},
                 GreatSword(ChargeCry(), 49, 16, false)},
                {{SasukeShippuden, SasukeTheLast, DarkSasuke, DarkSasukeTheLast},
                 GreatSword(ChargeCry(), 49, 16)},
                {{UchihaObito, Hagoromo}, GreatSword(ChargeCry(), 53, 16)},
                {{}, GreatSword(ChargeCry(), 14, 16)},
            }};
}

// Both rows run the same eruption and differ only in the prefab.
BasePowerSkill::Repertoire Power2KidBuu::Arms(Caster) const {
    return {.rows = {{{HokageDeTu}, Eruption(62)}, {{}, Eruption(10)}}};
}

BasePowerSkill::Repertoire Power2Objects::Arms(Caster owner) const {
    Arm bulwark = GreatSword(ChargeCry(), 7, 16);
    // Keeps the pose and charge that GreatSword built and replaces its whole release, so any step
    // it had placed there is dropped.
    bulwark.release = {Release()};
    // True for the hero in every mode, and for the opponent only outside story mode.
    const bool hasOwnBall = owner.IsHero() || !IsMode(GameMode::Story);
    // Single forms stand above the families they overlap: ThorOldKing, with its bonus object,
    // before F::Thor, and Kaido, with its throwing pose, before F::Kaido. Dark Vegeta likewise
    // precedes F::Vegeta. The DarkBroly row closes when hasOwnBall is false, leaving that opponent
    // to the rows below it.
    return {
        .rows = {
            {Who::Dark({F::Vegeta}), Sustained(owner, 51)},
            {{F::Vegeta}, Sustained(owner, 1)},
            {{F::Ozaru}, Sustained(owner, 24)},
            {{F::Hit, F::Picolo, F::Frieza, F::Toppo, F::WolfGrey, F::WolfYellow},
             GreatBall(ChargeCry(), 5, 15, At(Power2))},
            {{F::Jiren, F::NinjaLangCat, F::NinjaLangLa},
             GreatBall(HeroChargeCry(), 4, 17, At(Power2))},
            {{F::BlackGoku}, GreatBall(ChargeCry(), 8, 17, At(Power2))},
            {{F::Beerus, F::Zeno}, GreatBall(HeroChargeCry(), 6, 16, At(Power2))},
            {{F::Cell}, GreatBall(HeroChargeCry(), 3, 14, AtSelf(kOverHead))},
            {Who::If(hasOwnBall, {DarkBroly}), GreatBall(ChargeCry(), 22, 21, AtSelf(kOverHead))},
            {{F::Broly}, GreatBall(ChargeCry(), 16, 15, AtSelf(kOverHead))},
            {{F::Vegito, F::NinjaLangSuongMu, F::Kabuto}, bulwark},
            {{F::TheFlash},
             {.charge = {Hold({.prefab = P2(58), .at = At(Charge), .hit = Blow(7, 6)})},
              .release = {Release()}}},
            {{ThorOldKing}, Hurled(28, 36)},
            {{F::Thor}, Hurled(28)},
            {{F::Wonderwoman}, Hurled(56, 57)},
            {{Garou},
             {.charge = {AimAtFoe()},
              .release = {Carry(Carried::Barrage, Blow(7, 2)), End(0.7f, kKeepCamera)}}},
            {{Kaido}, GreatWave(Power2, PowerPose::Throw)},
            {{F::Krillin, F::OnePuchMan, F::Kaido}, GreatWave(Skill1, PowerPose::Beam)},
        }};
}
