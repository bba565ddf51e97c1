/*
 * Sets up the slot of the first power: one table chooses the strategy for a fighter, another
 * adjusts its timing, and a few overrides add to what PowerSlot does. The start of the charge goes
 * through the base with a sound and a cry, while the end of the charge only warns the opponent.
 * When a use ends, the base finishes first and then the opponent may be released. During the
 * tutorial's first-power lesson the end also starts a sequence that walks the opponent up to the
 * hero and passes the lesson on arrival.
 */
#include "powers/active_skill_kame_goku.h"

#include "battle/controls/button_skill_canvas.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/screens/form_tutorial_in_game.h"
#include "engine/scene/binder.h"
#include "powers/arms/strategies.h"

REGISTER_COMPONENT(ActiveSKillKame_Goku);

namespace {
constexpr BySide<int> kChargeSound = 0, kChargeCry{0, 3};
constexpr float kLessonPause = 1, kLessonWalkSeconds = 1, kLessonGap = 2;
}  // namespace

std::vector<PowerSlot::StrategyRow> ActiveSKillKame_Goku::Strategies() const {
    using enum Characters;
    // Most rows name families; the one written with CharacterID names a single form. A strategy is
    // not tied to its slot: OnePuchMan, Sasunoo and GaraThieuNien use second-power strategies
    // here.
    return {
        {{Goku, Vegeta, Gohan, Gotenk, Picolo, Vegito, BlackGoku, Cell, Broly, Trunks, WolfGrey,
          WolfYellow, Ozaru, DragonForm, Superman, Ironman, Gouketsu, Kurama},
         Use<Power1Goku>},
        {{CharacterID::Thanos}, Use<Power1Goku>},
        {{Hit, CaptainAmerican, Wonderwoman, TheFlash, RockLee}, Use<Power1Hit>},
        {{Jiren, Kakashi, NinjaLangCat, NinjaLangLa}, Use<Power1Jiren>},
        {{Krillin}, Use<Power1Krillin>},
        {{Kefla}, Use<Power1Kefla>},
        {{KidBuu, Beerus, Frieza, Zeno}, Use<Power1KidBuu>},
        {{Naruto, Sasuke, Madara, HokageDeTu, Kabuto, Itachi, ItachiAtkasuki}, Use<Power1Naruto>},
        {{Luffy}, Use<Power1Luffy>},
        {{Yhwach, Orochimaru}, Use<Power1Yhwach>},
        {{Kaguya}, Use<Power1Kaguya>},
        {{Ichigo, Aizen, KisuleUrahara, Zoro, Hagoromo, Kaido, Doflamingo, NineTails},
         Use<Power1SwordGroup>},
        {{OnePuchMan}, Use<Power2Luffy>},
        {{Sasunoo}, Use<Power2Trunks>},
        {{GaraThieuNien}, Use<Power2Thanos>},
        {{}, Use<Power1Objects>},
    };
}

std::vector<PowerSlot::TimingRow> ActiveSKillKame_Goku::Timings() const {
    using enum CharacterID;
    // A row gives only the time it changes. SpeedSoundSonic gets a charge of 0.5 and no skill
    // time, Hagoromo a skill time of 1.5 and no charge.
    return {
        {.who = {ThanosEndgame, VastoLordeIchigo, DarkVastoLordeIchigo}, .skill = 4},
        {.who = {NarutoTailBeastMode, DarkNarutoTailBeastMode}, .skill = 2},
        {.who = {LuffyNormal, LuffyGear5th, DarkLuffyNormal, RockLee}, .skill = 0.5f},
        {.who = {LuffyFourthGearBOUNDMAN, DarkLuffyFourthGearBounceman}, .skill = 1},
        {.who = {LuffyThirdGear, HollowifiedIchigo, DarkLuffyThirdGear, DarkHollowifiedIchigo},
         .skill = 0.8f},
        {.who = {LuffyFourthGearSneakerman, FGTIchigo, DarkLuffyFourthGearSneakerman,
                 DarkFGTIchigo},
         .skill = 1.2f},
        {.who = {OnePunchMan, Hagoromo, LordBoros}, .skill = 1.5f},
        {.who = {SpeedSoundSonic}, .charge = 0.5f},
        {.who = {SasukeMangekyoSharingan, DarkSasukeMangekyoSharingan, ItachiNormal,
                 ItachiAtkasuki},
         .charge = 2},
    };
}

void ActiveSKillKame_Goku::OnSkill(bool isCharge) {
    // This power gives the opponent a second chance to dodge, as the charge ends.
    if (!isCharge) return WarnOpponent();
    PowerSlot::OnSkill(true);
    caster.PlaySound(kChargeSound);
    caster.PlayVoice(kChargeCry);
}

void ActiveSKillKame_Goku::OnEnded() {
    PowerSlot::OnEnded();
    GameManager& fight = Fight();
    // A blast that has swallowed both fighters lets the opponent go by itself.
    if (caster.IsHero() && !fight.isUltimateThanos68) fight.enemyController->isFeeze = false;

    // The rest belongs to the lesson; in any other fight the use is over here.
    if (!Lesson::IsAt(Lesson::kPower1)) return;
    fight.formTutorial->HideText();
    fight.btnSkillCanvas->SetRaycastBtn({});
    StartSequence(IEWaitOpenTut());
}

Sequence ActiveSKillKame_Goku::IEWaitOpenTut() {
    co_await Seconds{kLessonPause};
    EnemyController& opponent = *Fight().enemyController;
    // The goal lies two units from the hero on the side the opponent comes from, at the hero's
    // height. With the hero at x = 3 and the opponent facing -1, it is 3 - (-1 * 2) = 5.
    const Vec2 place = opponent.Foe().Position() - Vec2{opponent.Facing() * kLessonGap, 0};
    opponent.ShowAdvance();
    // The sequence ends once the walk has started, so the lesson is passed in the completion
    // callback and not after this statement.
    Tween::Move(opponent.Object(), place, kLessonWalkSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(opponent, [&opponent] {
            opponent.MoveEnd();
            Lesson::Pass(Lesson::kPower1);
        });
}
