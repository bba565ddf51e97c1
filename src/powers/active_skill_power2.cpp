/*
 * Sets up the slot of the second power: tables choose the strategy and the timing, and the
 * overrides add small steps around PowerSlot's own. A start also hurries the opponent, the action
 * shakes the camera before the base acts, and the end passes the tutorial's lesson before the base
 * cleans up. IEEndAction is a separate sequence that these overrides do not start.
 */
#include "powers/active_skill_power2.h"

#include "battle/camera_controller.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "powers/arms/strategies.h"
#include "powers/patterns/shot.h"
#include "skills/skills_movement.h"

REGISTER_COMPONENT(ActiveSkillPower2);

std::vector<PowerSlot::StrategyRow> ActiveSkillPower2::Strategies() const {
    using enum Characters;
    // Strategies may be shared across slots: Kakashi's second power runs Power1Naruto, which the
    // first slot also uses.
    return {
        {{Goku, CaptainAmerican, OrichimaruWhiteSnake, Tsunade, Orochimaru}, Use<Power2Goku>},
        {{Gohan, GaraThieuNien}, Use<Power2Gohan>},
        {{Kefla}, Use<Power2Kefla>},
        {{Spiderman, Venom}, Use<Power2Spiderman>},
        {{Ironman, Jiraiya}, Use<Power2Ironman>},
        {{Aizen}, Use<Power2Aizen>},
        {{KidBuu, Sasunoo, DragonForm, HokageDeTu}, Use<Power2KidBuu>},
        {{Trunks, Sasuke, Hagoromo, Itachi}, Use<Power2Trunks>},
        {{CharacterID::UchihaObito}, Use<Power2Trunks>},
        {{Thanos, Yhwach, Kaguya, ItachiAtkasuki}, Use<Power2Thanos>},
        {{Naruto}, Use<Power2Naruto>},
        {{Luffy, Gouketsu, Zoro, Doflamingo}, Use<Power2Luffy>},
        {{Ichigo, RockLee, Deidara, NinjaLangMua}, Use<Power2Ichigo>},
        {{Kakashi}, Use<Power1Naruto>},
        {{Gotenk, Batman, Hulk, Superman, KisuleUrahara, Madara, NineTails, Kurama},
         Use<Power2Sequences>},
        {{}, Use<Power2Objects>},
    };
}

std::vector<PowerSlot::TimingRow> ActiveSkillPower2::Timings() const {
    using enum CharacterID;
    // Charge and skill times are set independently, and the row for ZoroOriginal changes both.
    return {
        {.who = {Thanos, ThanosSercetWar, ThanosEndgame, HollowifiedIchigo, YhwachOriginalForm,
                 YhwachSoulKingAbsorbed, OtsutsukiKaguya, DarkHollowifiedIchigo, ItachiAtkasuki},
         .skill = 3},
        {.who = {NarutoTailBeastMode, KisuleUrahara, DarkNarutoTailBeastMode}, .skill = 2},
        {.who = {LuffyFourthGearTankMan}, .skill = 2.3f},
        {.who = {IchigoShinigami, SpeedSoundSonic, DarkIchigoShinigami, RockLee, Deidara,
                 NinjaLangMua, NinjaLangMua2},
         .skill = 4},
        {.who = {LuffyFourthGearBOUNDMAN, Doflamingo, AsuraZoro, ZoroHaki,
                 DarkLuffyFourthGearBounceman},
         .charge = 1.5f},
        {.who = {ZoroOriginal}, .charge = 1.5f, .skill = 0.8f},
    };
}

void ActiveSkillPower2::OnStarted() {
    PowerSlot::OnStarted();
    HurryTheHastyOpponent();
}

void ActiveSkillPower2::OnAction() {
    Caster::Camera().ShakeCamera();
    PowerSlot::OnAction();
}

void ActiveSkillPower2::OnEnded() {
    // Called at every end, without first asking which lesson is running as the first power's slot
    // does.
    Lesson::Pass(Lesson::kPower2);
    PowerSlot::OnEnded();
}

Sequence ActiveSkillPower2::IEEndAction(float seconds, Characters family) {
    co_await Seconds{seconds};
    if (family == Characters::KidBuu) {
        // Relies on `posSave` having been filled during the charge; otherwise the caster would
        // jump to the default position.
        caster.Self().SetPosition(posSave);
        co_return;
    }
    if (family != Characters::Goku) co_return;
    for (int shot = 0; shot < 2; ++shot) {
        // Read anew for each shot, so the second leaves from wherever the caster stands by then.
        const Vec2 from =
            caster.At(caster.Pick<AnchorRole>({AnchorRole::Skill1, AnchorRole::Power1}));
        // Each shot is shifted up or down by as much as one unit, so the two seldom fly along the
        // same line.
        GameObject& object = P2(17).Spawn(caster, from + Vec2{0, Random::Range(-1.f, 1.f)});
        auto& movement = *object.GetComponent<SkillsMovement>();
        movement.speed = static_cast<float>(Random::Range(25, 29));
        HitSpec hit = Blow(3.5f, 2);
        // Only the second shot knocks the foe down; if the first did, the foe could be falling
        // before the other arrives.
        hit.isHitFalling = shot > 0;
        SkillExtenstions::InitSkill(object, caster, hit);
        SkillExtenstions::ActionSkill(object);
        co_await Seconds{0.1f};
    }
}
