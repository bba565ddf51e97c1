// The first powers of the tailed and the feathered forms.
#include <vector>

#include "battle/camera_controller.h"
#include "engine/base/random.h"
#include "powers/arms/strategies.h"
#include "powers/patterns/carried_strike.h"
#include "powers/patterns/volley.h"
#include "powers/power_slot.h"
#include "skills/iron_man_call_robot.h"

using enum CharacterID;
using enum AnchorRole;

namespace {
// Both volleys below use this number, the husks and the copies with blades.
constexpr int kTails = 6;
// The blades' prefabs follow one another: number 0 takes P1(31) and number 5 takes P1(36). A
// number 6 would reach P1(37), which is the creature's prefab, so the tails cannot grow without
// moving one of them.
constexpr int kFirstBlade = 31;
constexpr Vec2 kBladeOverCopy{0, 2};

/// A harmless copy somewhere near the fighter, with a blade over its head.
Steps CopyWithBlade(int number) {
    // Drawn once and captured by both places, so that the blade stays with its own copy. With the
    // fighter at (5, 1) and an offset of (-2, 1), the copy is asked for at (3, 2), and if the
    // floor does not lift it the blade hangs at (3, 4).
    const Vec2 offset{Random::Range(-3, 3), Random::Range(-3, 3)};
    const Place copy = [=](Caster caster) { return AboveFloor(caster.Position() + offset); };
    const Place blade = [=](Caster caster) { return copy(caster) + kBladeOverCopy; };
    return {Hold({.prefab = P1(30), .at = copy, .hit = Blow(0, 4, 3), .tie = Tie::Copy}),
            Hold({.prefab = P1(kFirstBlade + number),
                  .at = blade,
                  .hit = Blow(2, 4, 3),
                  .tie = Tie::Copy})};
}

/// All the blades strike, and then all the copies.
void BladesBeforeCopies(PowerSlot& slot) {
    // Copies are told apart by their IronManCallRobot component, taken out and put back at the
    // end, with the order inside each group kept. Copy, blade, copy, blade becomes blade, blade,
    // copy, copy. A reference whose object is gone stays among the blades. This has to run before
    // Release, as it does in its row.
    std::vector<Ref<GameObject>> copies;
    std::erase_if(slot.held, [&copies](const Ref<GameObject>& object) {
        const bool isCopy = object && object->GetComponent<IronManCallRobot>();
        if (isCopy) copies.push_back(object);
        return isCopy;
    });
    slot.held.insert(slot.held.end(), copies.begin(), copies.end());
}

void OpenEye(PowerSlot& slot) {
    const Caster caster = slot.caster;
    // One form's eye is ringed.
    const bool isRinged = caster.Form() == SasukeRinnegan;
    // Only an exact match with SasukeRinnegan gives rings; the other forms that share this step
    // get the plain eye.
    slot.carried.emplace_back(SkillSpawner::Spawn(caster, "eye", caster.At(More),
                                                  {{"rings", isRinged ? "true" : "false"}}));
    slot.carried.emplace_back(SkillSpawner::Spawn(caster, "eye_veil", {}));
}

/// One form's charge glow goes out as its dash arrives; the white one stays until the end step.
void PutOutKakashisGlow(PowerSlot& slot) {
    // The dash is shared with the blade row, so the form is tested here and for the others this
    // step does nothing.
    if (slot.caster.Form() == Kakashi) slot.caster.Show(FighterEffect::Charge, false);
}

void WatchOpponent(PowerSlot&) {
    Caster::Camera().ShowCamera(TypeTarget::Target2);
}
}  // namespace

// Builds the table for one owner. Steps used by more than one row are made first, and the choices
// that depend on the side are settled here, while the owner is known.
BasePowerSkill::Repertoire Power1Naruto::Arms(Caster owner) const {
    const bool isHero = owner.IsHero();
    const HitSpec cut = Blow(4, 7, 0.5f);
    // The time grows with the distance: ten units take 0.2 seconds at 0.02 per unit and 0.3
    // seconds at 0.03.
    const Step dash =
        Dash({.secondsPerUnit = owner.Pick<float>({0.02f, 0.03f}), .aimPast = 2, .highest = 3},
             {PutOutKakashisGlow, End(0.5f, kKeepBoth)});
    // The hero's husks leave from an anchor, the opponent's from its own position.
    const Shot husk{.prefab = P1(29),
                    .at = isHero ? At(Skill1) : AtSelf(),
                    .hit = Blow(1.2f, 2),
                    .tie = Tie::Bonus};
    // Shared by NarutoTheLast and DarkNarutoTheLast; only the first of them also aims during the
    // charge.
    const Steps creature{
        Level(),
        Fire({.prefab = P1(37), .at = At(Power1), .hit = Blow(4, 10, 3), .tie = Tie::None})};
    // The steps run after this function has returned, so the lambda for the husks captures by
    // value; a reference to `husk` would dangle. It ignores its number because the husks are all
    // alike, whereas CopyWithBlade needs the number to choose a blade.
    return {
        .first = {QuickCamera()},
        .rows = {
            {{NarutoNormal, DarkNarutoNormal, Madara, HokageDeTu, Kabuto},
             {.pose = PowerPose::Blade,
              .charge = {AimAtFoe(), GlowOn(kWhite),
                         Carry(P1(27), FighterEffect::ChargeWhite, isHero ? Steady(cut) : cut)},
              .release = {dash}}},
            {{SasukeShippuden, SasukeUchiaCurseMarkV2, DarkSasuke, DarkSasukeMaskV2, Kakashi},
             {.charge = {AimAtFoe(), GlowOn(), GlowOn(kWhite), StrikeWithGlow(cut)},
              .release = {dash}}},
            {{NarutoSagaMode, DarkNarutoSaga},
             {.charge = {AimAtFoe(), Hold({.prefab = P1(28),
                                           .at = At(Power1),
                                           .hit = Light(Steady(Blow(1, 7, 0.5f)), !isHero)})},
              .release = {Release(), Level()}}},
            {{NarutoTailBeastMode, DarkNarutoTailBeastMode},
             {.release = {GlowingVolley(kTails, [=](int) { return Steps{Fire(husk)}; })}}},
            {{NarutoKuramaLinkMode, NarutoSixPathsSaga, DarkNarutoSixPath,
              DarkNarutoKuramaLinkMode},
             {.pose = PowerPose::Throw,
              .charge = {GlowingVolley(kTails, CopyWithBlade)},
              .release = {BladesBeforeCopies, Release()}}},
            {{NarutoTheLast}, {.charge = {AimAtFoe()}, .release = creature}},
            {{DarkNarutoTheLast}, {.release = creature}},
            {{SasukeMangekyoSharingan, SasukeRinnegan, SasukeTheLast, DarkSasukeMangekyoSharingan,
              DarkSasukeRinnegan, ItachiNormal, ItachiAtkasuki, DarkSasukeTheLast},
             {.charge = {OpenEye},
              .release = {WatchOpponent,
                          Put({.prefab = P1(44),
                               .at = AtFoe(),
                               .hit = Spent(Blow(7, 7, 0.5f), 0.2f),
                               .tie = Tie::None}),
                          End(0.5f, kKeepTilt)}}},
        }};
}
