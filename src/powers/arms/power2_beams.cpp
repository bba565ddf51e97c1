// Second powers that are beams: one with an elder's help, several at once, or those of doubles.
#include "battle/hero/char_help.h"
#include "powers/arms/shared_arms.h"
#include "powers/arms/strategies.h"
#include "powers/patterns/volley.h"
#include "powers/power_slot.h"
#include "skills/base_skill.h"
#include "skills/iron_man_call_robot.h"
#include "skills/skill_spawner.h"

using enum CharacterID;
using enum AnchorRole;

namespace {
constexpr int kBeamSound = 1;
constexpr BySide<int> kHeroBeamSound{kBeamSound, kSilent};

constexpr Vec2 kSky{0, 10};
constexpr float kDescentSeconds = 0.7f, kHelperGlowDelay = 1.1f;
constexpr float kHelperStay = 1, kAscentSeconds = 0.5f;

constexpr int kRobots = 3;
constexpr float kRobotRadius = 2.4f, kFirstRobotRadians = 2;
constexpr float kRobotCharge = 0.2223333f, kRobotWindUp = 0.2776667f, kRobotStay = 1.2f;
constexpr float kRobotFire = kRobotCharge + kRobotWindUp;
constexpr BySide<float> kRobotShotMultiple{7, 4};

void CallHelper(PowerSlot& slot) {
    if (slot.objCharHelp) return;
    const Caster caster = slot.caster;
    slot.objCharHelp = SkillSpawner::Spawn(caster, "helper", caster.At(Helper) + kSky);
    slot.objCharHelp->localScale.x *= caster.Facing();
    CharHelp& helper = *slot.objCharHelp->GetComponent<CharHelp>();
    helper.MoveToDir(caster.At(Helper), kDescentSeconds);
    helper.SetAnim("isChargeSkill", true);
    helper.ActiveObj(*helper.effChargeSkill, kHelperGlowDelay);
}

/// While the last helper is still flying off, the opponent charges again without a show.
Step YoungGlow(Step glow) {
    return [glow = std::move(glow)](PowerSlot& slot) {
        if (slot.caster.IsHero() || !slot.objCharHelp) glow(slot);
    };
}

void DismissHelper(PowerSlot& slot) {
    if (!slot.objCharHelp) return;
    GameObject& object = *slot.objCharHelp;
    CharHelp& helper = *object.GetComponent<CharHelp>();
    helper.SetAnim("isSkillPower", true);
    helper.StopAllSequences();
    helper.effChargeSkill->SetActive(false);
    Tween::Move(object, object.Position() + kSky, kAscentSeconds).SetDelay(kHelperStay);
    object.DestroyAfter(kHelperStay + kAscentSeconds);
}

Step Tendril(Place at, Tie tie) {
    return Fire({.prefab = P2(11), .at = std::move(at), .hit = Blow(3.5f, 2), .tie = tie});
}

/// Runs on the double itself, which a hit on its caster may remove.
Sequence DeLayIronManCallRobot(Ref<IronManCallRobot> robot, Caster caster) {
    GameObject& body = robot->Object();
    const Vec2 way = caster.FoePosition() - body.Position();
    // A double looks the way its caster does; one that stands beyond the foe turns about instead.
    const float size = std::abs(body.localScale.x);
    body.localScale.x = caster.Position().x > caster.FoePosition().x ? -size : size;
    body.localRotation = AngleOf(body.localScale.x < 0 ? -way : way);
    robot->Play("charge_skill_2");
    co_await Seconds{kRobotCharge};
    robot->Play("skill_2");
    co_await Seconds{kRobotWindUp};

    caster.PlaySound(kBeamSound);
    GameObject& beam = P1(1).Spawn(caster, robot->Muzzle());
    SkillExtenstions::InitSkill(beam, caster, Blow(caster.Pick(kRobotShotMultiple), 3, 3));
    beam.localRotation = AngleOf(way);
    caster.Self().objSkill = SkillExtenstions::ActionSkill(beam);
    caster.Self().objSkill_Bonus = SkillExtenstions::InitSkill(body, caster, Blow(7, 16));
    body.DestroyAfter(kRobotStay);
}

void CallRobots(PowerSlot& slot) {
    for (int k = 0; k < kRobots; ++k) {
        const float degrees =
            glm::degrees(kFirstRobotRadians) + 360.f * static_cast<float>(k) / kRobots;
        // A robot that would stand sunk in the floor lifts itself onto it as it is made.
        const Vec2 place = slot.caster.Position() + Direction(degrees) * kRobotRadius;
        auto& robot = *P2(37).Spawn(slot.caster, place).GetComponent<IronManCallRobot>();
        robot.StartSequence(DeLayIronManCallRobot(robot, slot.caster));
    }
}

Step UltimatePlastma() {
    const Shot pulse{.prefab = P1(26), .at = At(Power2), .hit = Steady(Blow(1, 3, 3))};
    const Steps round{SoundOf(TargetType::Player, kBeamSound), AimAtFoe(), Fire(pulse)};
    return Together({Soon(0.1f, {Volley(8, 0.1f, round)}), Soon(0.9f, {Level()})});
}

/// The plain charge of the families that have nothing to show before their release.
Arm Gathered(Steps release, PowerPose pose = PowerPose::Beam) {
    return {.pose = pose, .charge = {ChargeCry(), HandsOn()}, .release = std::move(release)};
}
}  // namespace

BasePowerSkill::Repertoire Power2Gohan::Arms(Caster) const {
    const Step glow = Together({HandsOn(), GlowOn(), HeroChargeCry()});
    const Step beam =
        Together({Sound(kHeroBeamSound), SkillTypeKame(P2(15), Skill1, Blow(7, 2)), Level()});
    return {.rows = {
                {{GaraThieuNien, GaraaKazakage}, GreatSword(HeroChargeCry(), 61, 5)},
                {{Gohan2}, GreatSword(HeroChargeCry(), 13, 5)},
                {{GohanYoung},
                 {.charge = {YoungGlow(glow), CallHelper}, .release = {DismissHelper, beam}}},
                {{}, {.charge = {glow}, .release = {beam}}},
            }};
}

BasePowerSkill::Repertoire Power2Kefla::Arms(Caster) const {
    return {.rows = {{{},
                      Gathered({Sound(kHeroBeamSound), AimAtFoe(),
                                Tendril(At(Skill1, {0, 0.5f}), Tie::Main),
                                Tendril(At(Skill1, {0, -0.5f}), Tie::Bonus)})}}};
}

BasePowerSkill::Repertoire Power2Aizen::Arms(Caster) const {
    // The hero's third comes from its middle, the opponent's from where its white glow gathers.
    // A hit on the caster takes all three.
    const Steps release{Sound(kHeroBeamSound), AimAtFoe(), Tendril(At(Power1), Tie::Main),
                        Tendril(At(More), Tie::Bonus), Tendril(At({Center, Charge}), Tie::Copy)};
    return {.rows = {{{}, {.release = release}}}};
}

BasePowerSkill::Repertoire Power2Spiderman::Arms(Caster) const {
    const Shot pin{.prefab = P2(27), .hit = Blow(7, 2), .tie = Tie::Bonus, .prepare = PointDown};
    return {.rows = {
                {{SpidermanOrginal, VenomOriginal},
                 Gathered({Soon(0, {HandsOff(), Fire(pin)})}, PowerPose::Throw)},
                {{SpidermanCosmic}, Gathered({Seam(8, false)})},
            }};
}

BasePowerSkill::Repertoire Power2Ironman::Arms(Caster) const {
    return {.rows = {
                {{IronmanMark85},
                 Gathered({CallRobots, Soon(kRobotFire, {AimAtFoe()}),
                           Soon(kRobotFire + kRobotStay, {Level()})})},
                {{IronmanGodKiller, Jiraiya}, Gathered({UltimatePlastma()}, PowerPose::Throw)},
            }};
}
