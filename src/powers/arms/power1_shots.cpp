// First powers that are one object, made at the charge or at the release.
#include "battle/fighter/fight.h"
#include "core/util/geometry.h"
#include "powers/arms/shared_arms.h"
#include "powers/arms/strategies.h"
#include "powers/patterns/carried_strike.h"
#include "powers/power_slot.h"
#include "skills/base_skill.h"

using enum CharacterID;
using enum AnchorRole;
using F = Characters;

namespace {
// Builds first powers that consist of a single object: a beam made at the release, or a ball,
// light or disc held from the charge on. The helpers Wave, SwellingBall and Blast turn a prefab
// number and an effect number into a whole arm, and the Arms methods mostly choose which numbers a
// form gets. A held object waits in slot.held until the release throws it or lets it go. Where
// lists of forms overlap, the narrower row is placed ahead of the broader one, an order that new
// rows should keep.
constexpr int kBeamSound = 1;
/// The opponent lets the plain beam go with a clip of its own.
constexpr BySide<int> kPlainBeamSound{kBeamSound, 8};
/// The opponent that charges the plain beam in white.
constexpr int kWhiteCharger = 37;
// The overshoot moves the disc's goal 10 units beyond the foe. The time per unit makes the flight
// last in proportion to its length, an average of 25 units per second.
constexpr float kDiscOvershoot = 10, kDiscSecondsPerUnit = 0.04f;
/// The dive of the blast casters ends with a line of its own.
constexpr Ending kDiveEnd{.disableAngle = false, .line = "On End Action------------------"};

/// The beam aims itself at the foe; only the plain one of the spare slot turns its fighter first.
Arm Wave(int prefab, int effect, Steps charge = {GlowOn()}, BySide<int> sound = kBeamSound,
         bool isAimed = false) {
    Steps release{Sound(sound), GlowOff(FighterEffect::More),
                  SkillTypeKame(P1(prefab), Power1, Blow(4, effect, 3))};
    // The turn goes to the front of the list, ahead of the sound and the beam, so that the fighter
    // already faces its target when the beam leaves its anchor.
    if (isAimed) release.insert(release.begin(), AimAtFoe());
    return {.charge = std::move(charge), .release = std::move(release)};
}

// The aim is taken during the charge, before the ball appears, and the release only drops the hand
// glow and throws. The charge has to run first, as it supplies the object to be thrown.
Arm SwellingBall(int prefab) {
    return {.charge = {HandsOn(), AimAtFoe(),
                       Hold({.prefab = P1(prefab), .at = At(Skill1), .hit = Blow(4, 13, 3)})},
            .release = {HandsOff(), Throw()}};
}

Arm Blast(int prefab, int effect, Place at, PowerPose pose) {
    return {
        .pose = pose,
        .charge = {VoiceOf(TargetType::Enemy, 4), HandsOn(),
                   Hold({.prefab = P1(prefab), .at = std::move(at), .hit = Blow(4, effect, 3)})},
        .release = {Throw(), HandsOff()}};
}

/// While the light or the disc gathers, only the opponent's hands glow.
void OpponentHandsOn(PowerSlot& slot) {
    // The releases paired with this call HandsOff for both sides, although only the opponent had
    // its hands lit here.
    if (!slot.caster.IsHero()) slot.caster.ShowHands();
}

void ThrowDisc(PowerSlot& slot) {
    const Caster caster = slot.caster;
    // The disc destroys itself when its flight ends, so the caster must not go on naming it as its
    // current skill object.
    caster.Self().objSkill = nullptr;
    // The list is emptied before the loop starts, so the slot no longer holds the discs while they
    // fly. The loop works on the old list, which lives until it ends.
    for (const auto& object : std::exchange(slot.held, {})) {
        if (!object) continue;
        const Vec2 from = object->Position(), foe = caster.FoePosition();
        // The goal lies beyond the foe on the side away from the caster: a caster at x 0 and a foe
        // at 2 give 12, while a caster at 2 and a foe at 0 give -10. Equal x values take the minus
        // side.
        const float x = foe.x + (caster.Position().x < foe.x ? kDiscOvershoot : -kDiscOvershoot);
        // The height is read off the line from the disc through the foe, so the flight passes
        // through the foe. From (0, 9) through (2, 7.5) the line reaches y 0 at x 12; that path is
        // 15 units long and takes 0.6 seconds.
        const Vec2 to{x, Utils::GetYInVectorIntoTwoPoint(from, foe, x)};
        BaseSkill& disc = SkillExtenstions::SkillOf(*object);
        // Undoes the Arm(false) that Power1Krillin applies when the disc is made.
        disc.Arm(true);
        disc.MoveToDir(to, glm::distance(from, to) * kDiscSecondsPerUnit).OnComplete(disc, [&disc] {
            disc.Object().Destroy();
        });
    }
}
}  // namespace

// The rows for dark forms precede the plain rows for the same families, and DarkVegeta precedes
// the other dark lancers because it shares their beam but glows white. F::Kurama passes an empty
// charge, which replaces Wave's default glow with nothing. There is no catch-all row, so a new
// form must be added to a list.
BasePowerSkill::Repertoire Power1Goku::Arms(Caster) const {
    const Steps white{GlowOn(kWhite)};
    // The dark forms gather their beam around the hips.
    const Steps dark{GlowOn(FighterEffect::More)};
    const Who lancers{F::Vegeta, F::Trunks, F::WolfGrey, F::WolfYellow, F::Ozaru};
    return {.rows = {
                {{GogetaUltra}, Wave(15, 19, white)},
                {{Gouketsu},
                 {.pose = PowerPose::Throw,
                  .release = {Sound(kBeamSound), SkillTypeKame(P1(0), Power2, Blow(4, 4, 3))}}},
                {{F::Kurama}, Wave(0, 4, {})},
                {{F::DragonForm}, Wave(42, 4)},
                {Who::Dark({F::Goku, F::Gohan, F::Gotenk}), Wave(42, 4, dark)},
                {{F::Goku, F::Gohan, F::Gotenk}, Wave(0, 4)},
                {Who::Named("DarkVegeta"), Wave(46, 6, white)},
                {Who::Dark(lancers), Wave(46, 6, dark)},
                {lancers, Wave(1, 6)},
                {{F::Picolo}, Wave(5, 9)},
                {{VegitoUltra}, Wave(1, 6)},
                {{F::Vegito}, Wave(7, 4)},
                {{F::BlackGoku}, Wave(8, 12)},
                {{F::Superman}, Wave(8, 12, white)},
                {{F::Cell}, Wave(3, 11)},
                {Who::Dark({F::Broly}), Wave(18, 13, dark)},
                {{F::Broly}, Wave(14, 11)},
                {{F::Ironman}, Wave(22, 7, white)},
                {{Thanos}, Wave(23, 18)},
            }};
}

BasePowerSkill::Repertoire Power1Kame::Arms(Caster owner) const {
    // Outside story mode both sides have a GogetaUltra row with beam 15. A story opponent in that
    // form meets neither condition and is left to the last row, with beam 0 and the ordinary
    // charge glow.
    const bool isHero = owner.IsHero(), isStory = IsMode(GameMode::Story);
    // The opponent's glow goes by whom the player picked to fight, not by the form it has.
    const FighterEffect glow =
        !isHero && !isStory && ChosenOpponent() == kWhiteCharger ? kWhite : FighterEffect::Charge;
    return {
        .rows = {
            {Who::If(isHero, {GogetaUltra}), Wave(15, 19, {GlowOn(kWhite)}, kPlainBeamSound, true)},
            {Who::If(!isHero && !isStory, {GogetaUltra}),
             Wave(15, 19, {GlowOn(glow)}, kPlainBeamSound, true)},
            {{}, Wave(0, 4, {GlowOn(glow)}, kPlainBeamSound, true)},
        }};
}

BasePowerSkill::Repertoire Power1Jiren::Arms(Caster) const {
    return {.rows = {{{Kakashi}, SwellingBall(50)}, {{}, SwellingBall(4)}}};
}

BasePowerSkill::Repertoire Power1Kefla::Arms(Caster) const {
    const Arm light{
        .charge = {Voice(2), OpponentHandsOn, Hold({.prefab = P1(11), .hit = Blow(4, 13, 3)})},
        .release = {Release(), HandsOff()}};
    return {.rows = {{{}, light}}};
}

BasePowerSkill::Repertoire Power1Krillin::Arms(Caster) const {
    const Shot disc{
        .prefab = P1(13), .at = At(Power1), .hit = Blow(4, 4, 3), .adjust = [](GameObject& it) {
            // Keeps the disc unarmed while it is held over the charge; ThrowDisc arms it just
            // before it moves.
            SkillExtenstions::SkillOf(it).Arm(false);
        }};
    const Arm arm{.charge = {HeroChargeCry(), OpponentHandsOn, Hold(disc)},
                  .release = {HandsOff(), ThrowDisc}};
    return {.rows = {{{}, arm}}};
}

// The catch-all uses the same object and blow as the Beerus and Frieza rows but gathers it over
// the foe, in the throwing pose, instead of at the caster's own anchor.
BasePowerSkill::Repertoire Power1KidBuu::Arms(Caster) const {
    const Place overFoe = AtFoe({-0.5f, 2});
    return {.rows = {
                {{UchihaObito}, {.pose = PowerPose::Blade, .release = {Dive(0, kDiveEnd)}}},
                {{F::KidBuu}, Blast(10, 13, overFoe, PowerPose::Throw)},
                {{Beerus, Zeno}, Blast(6, 9, At(Power1), PowerPose::Beam)},
                {{F::Frieza}, Blast(6, 9, At(Power1), PowerPose::Beam)},
                {{}, Blast(6, 9, overFoe, PowerPose::Throw)},
            }};
}
