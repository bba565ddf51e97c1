// Second powers that go on for a while: rains, swarms, sprays and the fight-holding blasts.
#include "engine/base/random.h"
#include "powers/arms/shared_arms.h"
#include "powers/arms/strategies.h"
#include "powers/patterns/carried_strike.h"
#include "powers/patterns/copy_rush.h"
#include "powers/patterns/volley.h"
#include "powers/power_slot.h"
#include "skills/fight_hold.h"
#include "skills/find_and_kill_enemy.h"

using enum CharacterID;
using enum AnchorRole;
using F = Characters;

namespace {
constexpr int kShotSound = 2, kShotVoice = 1;

constexpr int kRisingMissiles = 6;
constexpr float kDriftSeconds = 2;
constexpr float kBoulderGap = 2, kBoulderSecondsPerUnit = 0.01f, kBoulderWindUp = 0.189f;
constexpr float kFlareSeconds = 1.5f;
constexpr float kStarfallDelay = 0.5f, kSkyHeight = 10;
constexpr float kSprayInterval = 0.2f;

// The number sets both direction and speed. Number 5 heads upwards, within about 30 degrees of 90,
// at 300 + 250 = 550; number 6 is the first to head downwards, round -90, at 600.
Steps Missile(Caster owner, int number) {
    const auto launch = [number](GameObject& object) {
        // The prefab has to carry a FindAndKillEnemy, as the result is dereferenced at once.
        auto& missile = *object.GetComponent<FindAndKillEnemy>();
        // Each is drawn upwards first; the later ones are then drawn again, downwards.
        int heading = 90 + Random::Range(-30, 30);
        if (number >= kRisingMissiles) heading = -90 + Random::Range(-30, 30);
        missile.gocbay = static_cast<float>(heading);
        missile.velo = 20;
        missile.velospeed = static_cast<float>(300 + 50 * number);
    };
    HitSpec hit = Light(Spent(Blow(0.5f, 8, 3)), owner.IsHero());
    hit.timeShaking = 0.1f;
    return {HandsOff(), Fire({.prefab = P2(29),
                              .at = At({Power2, Power1}),
                              .hit = hit,
                              .tie = Tie::None,
                              .prepare = launch})};
}

/// A swarm of missiles, some launched upwards and the rest downwards.
Step IEActiveSkillBatMan(Caster owner) {
    // The owner is captured by value because the rounds run long after the call that built this
    // step has returned.
    return Volley(15, 0.05f, [owner](int number) { return Missile(owner, number); });
}

/// The creature drifts away from its caster and then sets off by itself.
void Drift(GameObject& creature) {
    Tween::Move(creature, creature.Position() + DragonDrift(), kDriftSeconds)
        .OnComplete(creature, [&creature] { SkillExtenstions::ActionSkill(creature); });
}

/// A run up to the foe, to lift a boulder. The hero stops short of the opponent; the opponent runs
/// past the hero.
void UltimateHulk_OnSkill(PowerSlot& slot) {
    const Caster hero{TargetType::Player};
    // The gap is measured from the hero whoever casts, which gives the two sides their different
    // stops. With the hero at 0 and the opponent at 10 it is -2: a hero runs to 10 - 2 = 8, an
    // opponent to 0 - 2 = -2.
    const Vec2 gap{hero.FoePosition().x < hero.Position().x ? kBoulderGap : -kBoulderGap, 0};
    // Both sides take the same time, since the length doesn't depend on the caster. In the example
    // above it is the distance from 10 to -0.5, or 10.5 units, which makes 0.105 s.
    const float length = glm::distance(hero.FoePosition(), hero.Position() + gap / 4.f);
    // Hold is an arrival step, so the boulder is made when the run ends and not when the charge
    // begins.
    slot.Move(InsideArena(slot.caster.FoePosition() + gap), length * kBoulderSecondsPerUnit, 0,
              {Hold({.prefab = P2(31), .at = At(Power2), .hit = Blow(7, 15, 3)})});
}

void LiftBoulder(PowerSlot& slot) {
    // An entry may have become null by now, hence the check.
    for (const auto& boulder : slot.held) {
        if (boulder) boulder->SetPosition(slot.caster.At(Power2));
    }
}

Step HulkUntimate_OnAction() {
    // LiftBoulder has to come before Release, so that the boulder sets off from where the Power2
    // anchor is after the wind-up and not from where it was made.
    return Later(kBoulderWindUp,
                 {GlowOff(FighterEffect::ChargeKi), LiftBoulder, Release(), GlowOff(kWhite)});
}

void Flare(PowerSlot& slot) {
    P2(33).Spawn(slot.caster, slot.caster.At(Power2)).DestroyAfter(kFlareSeconds);
}

Steps FallingStar(int) {
    // Built afresh for each round, so that each star draws its own sideways offset; one fixed list
    // of steps would drop them all in the same place.
    return {Put({.prefab = P2(32),
                 .at = AtFoe({Random::Range(-4, 4), kSkyHeight}),
                 .hit = Light(Spent(Blow(0.5f, 6, 0.5f))),
                 .tie = Tie::None}),
            Sound(kShotSound), Voice(kShotVoice)};
}

/// The fighter vanishes onto its foe while stars fall on it, and is seen there again after the
/// last.
Sequence UltimateThanos67(Ref<PowerSlot> slot) {
    const Caster caster = slot->caster;
    {
        // The inner block limits the life of the hold. It is destroyed after the last star, before
        // the final move, and also if the coroutine's frame is destroyed half-way.
        FightHold hold{*slot, caster};
        hold.MakeUntouchable(caster.Self());
        caster.Self().SetPosition(caster.FoePosition());
        hold.Hide(caster.Self());
        co_await Seconds{kStarfallDelay};
        co_await Rounds(slot, 12, 0.2f, FallingStar);
    }
    // The foe may have moved during the roughly three seconds of delay and rounds, so its position
    // is read again before the fighter is seen.
    caster.Self().SetPosition(caster.FoePosition());
}

/// Shots for as long as the skill phase lasts.
Sequence IEShowSkill(Ref<PowerSlot> slot) {
    // This list is built once and run again for each shot, as nothing in it varies. Three shots
    // add up to a multiple of 1.
    const Steps round{Put({.prefab = P2(43),
                           .at = At(Power2),
                           .hit = Steady(Blow(1.f / 3, 7)),
                           .tie = Tie::None}),
                      Sound(kShotSound), Voice(kShotVoice)};
    co_await Seconds{kSprayInterval};
    FightHold hold{*slot, slot->caster};
    hold.HideButtons();
    // The flag is looked at between shots only, so the hold and its hidden buttons can outlast the
    // skill phase by up to one interval. If the phase is already over after the first wait, no
    // shot is made.
    while (slot->isSkilling) {
        Run(round, *slot);
        co_await Seconds{kSprayInterval};
    }
    RestoreCamera()(*slot);
}

/// The ring was turned toward the foe as it formed; it closes in square.
void SquareUp(PowerSlot& slot) {
    // Relies on the ring still being in slot.held, which is why it stands ahead of Release in its
    // row.
    for (const auto& object : slot.held) {
        if (object) object->localRotation = 0;
    }
}

Step Start(Sequence (*sequence)(Ref<PowerSlot>)) {
    // Keeps the function and not a Sequence: an arm is resolved once but used many times, and each
    // use needs a coroutine of its own.
    return [=](PowerSlot& slot) { slot.StartSequence(sequence(slot)); };
}

Arm Raised(Steps charge, Steps release) {
    return {.pose = PowerPose::Throw, .charge = std::move(charge), .release = std::move(release)};
}

Arm Swallowing(int prefab) {
    return Raised({HandsOn(), Hold(SwallowingBlast(prefab, AtSelf()))},
                  {GlowOff(FighterEffect::ChargeKi), Throw()});
}

// The sign of beside picks the side of the foe. The two calls with 10 and -10 set one breaker to
// its right and one to its left.
Step Breaker(int prefab, float beside, Tie tie) {
    return Hold(
        {.prefab = P2(prefab), .at = AtFoe({beside, 0}), .hit = Steady(Blow(4, 8, 3)), .tie = tie});
}
}  // namespace

Vec2 DragonDrift() {
    // Whole units, added to a position without regard to facing: x is at most 0, so the drift goes
    // left or straight up or down for either side.
    return {static_cast<float>(Random::Range(-1, 0)), static_cast<float>(Random::Range(-3, 2))};
}

BasePowerSkill::Repertoire Power2Sequences::Arms(Caster owner) const {
    const Shot creature{
        .prefab = P2(9), .hit = Spent(Blow(2, 4)), .tie = Tie::None, .adjust = Drift};
    // The F::Gotenk row has an empty release because its creatures need none: Drift sets each of
    // them off when its own tween ends. The row with the empty list is the fallback and has to
    // stay last.
    return {
        .rows = {
            {{F::Gotenk}, Raised({ChargeCry(), HandsOn(), Volley(4, 0, {Put(creature)})}, {})},
            {{F::Batman}, Raised({GlowOn(kWhite)}, {GlowOff(kWhite), IEActiveSkillBatMan(owner)})},
            {{F::Hulk}, Raised({UltimateHulk_OnSkill}, {HulkUntimate_OnAction()})},
            {{Madara, NineTails, Kurama}, Raised({}, {DelaySuperMan(P2(54))})},
            {{KisuleUrahara}, Raised({}, {DelaySuperMan(P2(52))})},
            {{}, Raised({}, {DelaySuperMan(P2(25))})},
        }};
}

BasePowerSkill::Repertoire Power2Thanos::Arms(Caster) const {
    const Shot ring{.prefab = P2(35), .hit = Steady(Blow(1, 8, 3))};
    return {.rows = {
                {{Thanos, OtsutsukiKaguya}, Raised({Flare}, {Start(UltimateThanos67)})},
                {{ThanosEndgame},
                 Raised({Flare, SoundOf(TargetType::Player, 1), Hold(ring)},
                        {LetGo(), SquareUp, Release()})},
                {{ItachiAtkasuki}, Swallowing(65)},
                {{GaraThieuNien}, Swallowing(60)},
                {{ThanosSercetWar, YhwachOriginalForm, YhwachSoulKingAbsorbed, GaraaKazakage},
                 Swallowing(34)},
            }};
}

BasePowerSkill::Repertoire Power2Ichigo::Arms(Caster) const {
    // QuickCamera opens the release of every row. The spray calls RestoreCamera when its loop
    // ends, the beam row 0.8 s into the release.
    return {.first = {QuickCamera()},
            .rows = {
                {{IchigoShinigami, BankaiIchigo, DarkIchigoShinigami, DarkBankaiIchigo},
                 Raised({}, {Start(IEShowSkill)})},
                {{HollowifiedIchigo, VastoLordeIchigo, FullbringIchigo, DarkHollowifiedIchigo,
                  DarkVastoLordeIchigo},
                 {.release = {Sound({1, kSilent}), SkillTypeKame(P2(44), Skill1, Blow(7, 2)),
                              Level(), Soon(0.8f, {RestoreCamera()})}}},
                {{FGTIchigo, DarkFGTIchigo},
                 {.pose = PowerPose::Blade,
                  .charge = {ShowBothFighters(), Breaker(45, 10, Tie::Main),
                             Breaker(46, -10, Tie::Bonus)},
                  .release = {Release()}}},
                {{RockLee}, {.release = {SkillTypeCopyChar(P1(51))}}},
                {{Deidara}, {.release = {SkillTypeCopyChar(P1(53))}}},
                {{NinjaLangMua, NinjaLangMua2}, {.release = {SkillTypeCopyChar(P1(56))}}},
                {{SpeedSoundSonic}, {.release = {SkillTypeCopyChar(P1(45))}}},
            }};
}
