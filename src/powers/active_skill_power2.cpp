#include "powers/active_skill_power2.h"

#include "battle/camera_controller.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "engine/scene/binder.h"
#include "powers/arms/strategies.h"

REGISTER_COMPONENT(ActiveSkillPower2);

std::vector<PowerSlot::StrategyRow> ActiveSkillPower2::Strategies() const {
    using enum Characters;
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
    Lesson::Pass(Lesson::kPower2);
    PowerSlot::OnEnded();
}
