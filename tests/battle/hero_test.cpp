/*
 * Plays duels from the hero's side: strikes, powers, movement, blocking, falls, special forms and
 * the numbers that a record and a mode give it. Keys are tapped or held through the canvas and the
 * stick is pushed, and the effect is read from the hero's fields, its animator and the foe's
 * health after the steps have run. Tests that alter the hero's record or cards do so before the
 * scene is loaded, since the hero takes its numbers from them then. While a giant is out, hero()
 * gives the giant, which several tests use to tell when the form begins and ends.
 */
#include "battle/controls/button_skill_canvas.h"
#include "battle/hero/char_help.h"
#include "battle/hero/character_config.h"
#include "battle/hero/passive_combo_of_god.h"
#include "battle/hero/shadow_clone.h"
#include "battle/screens/form_tutorial_in_game.h"
#include "data/cards/item_progress.h"
#include "data/modes/daily_challenge_data.h"
#include "data/player.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/stick.h"
#include "engine/ui/widget.h"
#include "platform/dev_keys.h"
#include "powers/base_active_skill.h"
#include "skills/base_skill.h"
#include "skills/skill_spawner.h"
#include "support/duel_test.h"

namespace {

class HeroInAFight : public Duel {
protected:
    static Stick& TheStick() { return *Fight().btnSkillCanvas->joystick; }

    /// Presses a key and keeps it down for the step in which the press acts.
    void Hold(const char* key) {
        Canvas::KeyDown(key);
        Steps(1);
    }

    /// Starts the match with a hero whose special form is a giant, and calls the giant up.
    void BecomeGiant() {
        DataCache::charHeroSelected->skillId = SkillSpecialID::Kurama;
        DataCache::charHeroSelected->indexBreakthrough = 1;
        Begin();
        hero().OnUsingSkillBreak();
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop their own test as well.
        ASSERT_TRUE(Eventually([] { return hero().isUsingBreakThrough; }, 2));
    }
};

TEST_F(HeroInAFight, AComboLandsTwoStrikesAndAFinisherThatKnocksDown) {
    Begin();
    foe().Ki = 0;  // it cannot block
    // Starting from none shows the gain exactly: 4 after one strike, 2 for each of its two boxes.
    hero().Ki = 0;
    Place(0, 3);
    hero().skillTypeUsing = SkillType::SkillPower1;

    Tap("J");
    EXPECT_EQ(hero().anim->StateName(), "punch") << "a press acts in the next step";
    EXPECT_EQ(foe().Hp, 900) << "two boxes, half the damage each";
    EXPECT_EQ(hero().Ki, 4);
    EXPECT_TRUE(hero().isUsedMelee);
    EXPECT_EQ(hero().skillTypeUsing, SkillType::Melee) << "a finish by melee credits melee";
    Steps(5);
    Tap("J");
    // Five steps after the first strike the press is ignored, so the combo count stays at 1.
    EXPECT_EQ(hero().timePressed, 1) << "too soon";

    for (int press = 0; press < 2; ++press) {
        Wait(0.25f);
        Tap("J");
    }
    ASSERT_TRUE(Eventually([] { return foe().isFalling; }, 0.3f));
    // The second strike takes 100 like the first, leaving 800, and the finisher takes 200. Three
    // strikes of two boxes each give the six hits counted below.
    EXPECT_EQ(foe().Hp, 600);
    EXPECT_EQ(Fight().hitComboHightest, 6);
    EXPECT_TRUE(Eventually([] { return hero().anim->IsInState("idle"); }, 2));
    EXPECT_FALSE(hero().isSpecialMeleeAtk);
}

TEST_F(HeroInAFight, AFinisherBrokenOffInItsWindUpLeavesNoBoxOpen) {
    Begin();
    // With two strikes counted, the next press starts the finisher at once.
    hero().timePressed = 2;
    Tap("J");
    ASSERT_TRUE(hero().isSpecialMeleeAtk);
    // The knock-down comes before the finisher's box has done its work. Unless the break closes
    // it, the box could go on hitting with no strike behind it.
    Hit(hero(), 1, true);
    Wait(1);
    EXPECT_FALSE(hero().collMeleeSpecial->ActiveSelf());
}

TEST_F(HeroInAFight, TheCloneKeyCallsUpOneCloneInEveryStepThatItIsHeld) {
    Begin();
    const GameObject& ranks = *hero().Object().Parent();
    const int before = ranks.ChildCount();
    DevKeys::enabled = true;
    DevKeys::Report("V", true);
    for (int i = 0; i < 3; ++i) {
        Steps(1);
        // Ending the step without a new report keeps the key held, so one report gives three steps
        // of holding.
        DevKeys::EndStep();
    }
    DevKeys::Report("V", false);
    Steps(1);
    DevKeys::enabled = false;
    // The count is of children under the hero's parent, so a clone that answered the key too would
    // push it past three.
    EXPECT_EQ(ranks.ChildCount(), before + 3) << "and the clones call up none of their own";
}

TEST_F(HeroInAFight, ASkillNeedsItsFullKiCost) {
    Begin();
    for (const auto& [key, cost] :
         {std::pair{"K", 15.f}, {"L", 25.f}, {"U", 100.f}, {"I", 150.f}}) {
        // A tenth below the price must change nothing, while the exact price is accepted and
        // leaves 0.
        hero().Ki = cost - 0.1f;
        Tap(key);
        EXPECT_EQ(hero().Ki, cost - 0.1f) << key;
        Steps(2);
        hero().Ki = cost;
        Tap(key);
        EXPECT_EQ(hero().Ki, 0) << key;
        // The foe's health is raised after the press but before the long wait, so that a skill
        // landing meanwhile does not end the match. The wait also lets the cool-downs run out
        // before the next key.
        foe().Hp = foe().MaxHp = 1e6;
        Wait(6);
    }
}

TEST_F(HeroInAFight, AnInterruptedPowerChargesInFullNextTime) {
    Begin();
    BaseActiveSkill& power = *hero().activeSkillPower2;
    Tap("I");
    // The first try is broken off at 0.8 of the charge. If that time were kept, the second try
    // would be released after 0.2, but at 0.9 it must still be charging and at 1.1 it must be
    // over.
    Wait(power.TimeSkillCharge * 0.8f);
    Hit(hero(), 1);
    EXPECT_FALSE(power.isCharging);
    EXPECT_FALSE(Fight().bgBlack->ActiveSelf());

    Wait(power.TimeCooldown);
    // The broken try has already cost its ki, so the hero needs a new supply to press again.
    hero().Ki = 200;
    Tap("I");
    Wait(power.TimeSkillCharge * 0.9f);
    EXPECT_EQ(hero().anim->StateName(), "ChargeSkill");
    Wait(power.TimeSkillCharge * 0.2f);
    EXPECT_EQ(hero().anim->StateName(), "SkillPower");
}

TEST_F(HeroInAFight, TheStickMovesItByQuartersAndLeavesNoDrift) {
    Begin();
    Stick& stick = TheStick();
    const auto stepWith = [&](Vec2 push) {
        // The hero starts each push at x 0 and height 0, so the signs of its position after one
        // step are the direction it moved in.
        Place(0, 8, 0);
        stick.Push(push);
        Steps(1);
        stick.Push({});
        return glm::sign(hero().Position());
    };
    Fight().isMove8Direction = true;
    EXPECT_EQ(stepWith({0.8f, 0.6f}), Vec2(1, 1));
    Fight().isMove8Direction = false;
    // With four directions the larger part of the push wins: 0.8 sideways beats 0.6 upwards, so
    // the height stays 0. With eight, the same push moves it both ways.
    EXPECT_EQ(stepWith({0.8f, 0.6f}), Vec2(1, 0));
    EXPECT_EQ(stepWith({-0.6f, 0.8f}), Vec2(0, 1));
    EXPECT_EQ(stepWith({-0.8f, -0.6f}), Vec2(-1, 0));
    EXPECT_EQ(stepWith({0.6f, -0.8f}), Vec2(0, -1));

    Place(0, 8);
    stick.Push({-1, 0});
    Wait(3);
    // The foe stands at 8 and the widest gap is 18, so the walk ends at -10, well before the
    // arena's edge.
    EXPECT_NEAR(hero().Position().x, -10, 0.3f) << "no farther than the camera can spread";
}

TEST_F(HeroInAFight, AWalkShowsItsWayAndStandingStillFacesForward) {
    Begin();
    Place(0, 8);
    Stick& stick = TheStick();
    stick.Push({-1, 0});
    Steps(2);
    EXPECT_EQ(hero().anim->GetFloat("Movement"), 1);
    EXPECT_EQ(hero().anim->GetFloat("isMoveForward"), 0) << "walking away";
    stick.Push({});
    Steps(2);
    EXPECT_EQ(hero().anim->GetFloat("Movement"), 0);
    EXPECT_EQ(hero().anim->GetFloat("isMoveForward"), 1);
}

TEST_F(HeroInAFight, AnAnimatorPutInPlaceOfTheFirstIsDrivenFromItsFirstStep) {
    Begin();
    Place(0, 8);
    Steps(2);
    Animator& other =
        Blueprint::FromText(R"(<animator><state name="idle"/></animator>)").Instantiate<Animator>();
    const Ref<Animator> first = hero().anim;
    // The hero's own state does not change with the swap. If it sent its values only when they
    // changed, the new animator would be left at its defaults.
    hero().anim = &other;
    Steps(1);
    EXPECT_EQ(other.GetFloat("isMoveForward"), 1);
    EXPECT_EQ(other.GetFloat("isOnGround"), 1);
    // A value written by hand into the old animator would be overwritten in the next step if the
    // hero still drove it.
    first->SetFloat("isMoveForward", 0);
    Steps(1);
    EXPECT_EQ(first->GetFloat("isMoveForward"), 0) << "no longer driven";
}

TEST_F(HeroInAFight, AHeldStickWaitsOneStepAfterAPowerEndsAndAStopKeepsTheWalkShown) {
    Begin();
    Place(0, 8);
    hero().Ki = 100;
    Tap("U");
    ASSERT_TRUE(hero().isChargeSkill || hero().isPowerSkill);
    TheStick().Push({1, 0});
    float x = hero().Position().x;
    for (int step = 0; step < 1000 && (hero().isChargeSkill || hero().isPowerSkill); ++step) {
        // The position is taken before each step, so after the loop x is where the hero stood
        // before the step that ended the power.
        x = hero().Position().x;
        Steps(1);
    }
    ASSERT_FALSE(hero().isPowerSkill);
    EXPECT_EQ(hero().Position().x, x) << "the step that sees the power end still holds it";
    Steps(1);
    EXPECT_GT(hero().Position().x, x);
    EXPECT_EQ(hero().anim->GetFloat("Movement"), 1);

    Hit(hero(), 1);
    Steps(2);
    ASSERT_TRUE(hero().isHit);
    // A hit hero refuses the stick, and this refusal must leave the walk value as it was and not
    // reset it to 0.
    EXPECT_EQ(hero().anim->GetFloat("Movement"), 1) << "a refused step shows no stop";
}

TEST_F(HeroInAFight, AtTheEdgeItWalksOnTheSpot) {
    Begin();
    // The foe is only 6.8 away from this edge, so it is the edge and not the widest gap that holds
    // the hero.
    Place(-Field::kEdge, -10);
    TheStick().Push({-1, 0});
    Steps(2);
    EXPECT_FLOAT_EQ(hero().Position().x, -Field::kEdge);
    EXPECT_EQ(hero().anim->GetFloat("Movement"), 1);
    TheStick().Push({});
}

TEST_F(HeroInAFight, WalkingWithTheChargeHeldKeepsTheChargeButGainsNoKi) {
    Begin();
    Place(0, 8);
    hero().Ki = 50;
    Hold("H");
    ASSERT_TRUE(hero().isChargeKI);
    Stick& stick = TheStick();
    stick.Push({-1, 0});
    Steps(1);
    // Ki is read once the walk has begun, so the ten steps that follow must add nothing at all.
    const float charged = hero().Ki;
    Steps(10);
    EXPECT_TRUE(hero().isMove);
    EXPECT_TRUE(hero().isChargeKI) << "the button is still held";
    EXPECT_EQ(hero().Ki, charged) << "no charge step while walking";
    Tap("J");
    EXPECT_EQ(hero().timePressed, 0) << "no strike while charging";

    stick.Push({});
    Steps(2);
    EXPECT_GT(hero().Ki, charged);
    Canvas::KeyUp("H");
    Steps(1);
    EXPECT_FALSE(hero().isChargeKI);
}

TEST_F(HeroInAFight, ATeleportEndsBehindTheFoeAtItsHeight) {
    Begin();
    hero().SetPosition({6, -4.4f});
    foe().SetPosition({1, 3});
    Tap("L");
    Wait(0.1f);
    EXPECT_TRUE(hero().isTeleport);
    EXPECT_FALSE(hero().anim->GetBool("isTeleport")) << "it stands until it vanishes";
    EXPECT_EQ(hero().Position().x, 6);
    EXPECT_TRUE(Eventually([] { return hero().anim->GetBool("isTeleport"); }, 0.2f));
    // The hero came from the right, at 6, and appears 0.8 beyond the foe on its left: 1 - 0.8 =
    // 0.2. It also takes the foe's height of 3 instead of its own.
    EXPECT_EQ(hero().Position(), Vec2(1 - 0.8f, 3));
    Wait(0.3f);
    EXPECT_FALSE(hero().anim->GetBool("isTeleport"));
    Tap("L");
    // One teleport costs 25 of 200. The second press falls into the cool-down and must not be
    // charged.
    EXPECT_EQ(hero().Ki, 175) << "cooling down";
}

TEST_F(HeroInAFight, ABlockPaysKiUntilItBreaks) {
    Begin();
    Place(0, 2);
    hero().Ki = 20;
    Hold("Space");

    foe().OnMeleeAtk();
    Steps(2);
    EXPECT_EQ(hero().Hp, 1000);
    EXPECT_EQ(hero().Ki, 10) << "5 for each of two boxes";

    Hit(hero(), 100, true);
    // The 10 ki left cannot pay for a hit of 100, so the block breaks: ki drops to 0 and between
    // 70 and 100 health is lost. The breaking hit does not knock the hero down, although it was a
    // knock-down hit.
    EXPECT_EQ(hero().Ki, 0);
    EXPECT_NEAR(hero().Hp, 915, 15);
    EXPECT_FALSE(hero().isFalling);

    const float before = hero().Hp;
    Hit(hero(), 100, true);
    // With the block gone the same hit counts in full and throws the hero.
    EXPECT_EQ(hero().Hp, before - 100);
    EXPECT_TRUE(hero().isFalling);
}

TEST_F(HeroInAFight, ItRaisesItsGuardWhileAQuickShotIsStillPlaying) {
    Begin();
    Place(0, 8);
    Tap("K");
    ASSERT_TRUE(hero().activeSkillSpam->isSkilling);
    EXPECT_TRUE(Eventually([] { return hero().anim->StateName().starts_with("shot"); }, 0.2f))
        << "the shot is still shown";
    Canvas::KeyUp("Space");  // a fresh press
    Hold("Space");
    // Raising the guard does not cancel the shot: both flags are set at the same time.
    EXPECT_TRUE(hero().activeSkillSpam->isSkilling);
    EXPECT_TRUE(hero().isBlock);
    Canvas::KeyUp("Space");
}

TEST_F(HeroInAFight, AfterTheMatchABlockCostsNoHealthAndCanBeLetGo) {
    Begin();
    Hold("Space");
    Hit(foe(), 5000);
    // The foe is dead by now and the hero still holds its block. The hit would be deadly, so full
    // health shows that the end of the match shields it.
    Hit(hero(), 5000);
    EXPECT_EQ(hero().Hp, 1000);
    Canvas::KeyUp("Space");
    Steps(2);
    EXPECT_FALSE(hero().isBlock);
}

TEST_F(HeroInAFight, InTheTutorialABlockedStrikeStillCostsKiButABlockedSkillNothing) {
    Begin();
    Fight().formTutorial->isTutorial = true;
    Place(0, 2);
    hero().Ki = 20;
    hero().Block(true);

    foe().OnMeleeAtk();
    Steps(2);
    EXPECT_EQ(hero().Ki, 10) << "5 for each of two boxes";
    EXPECT_EQ(hero().Hp, 1000);

    // Outside the tutorial a hit like this empties 10 ki and breaks the block. Here ki, health and
    // the block itself all stay as they were.
    Hit(hero(), 100, true);
    EXPECT_EQ(hero().Ki, 10);
    EXPECT_EQ(hero().Hp, 1000);
    EXPECT_TRUE(hero().isBlock);
    Fight().formTutorial->isTutorial = false;
}

TEST_F(HeroInAFight, KnockedOutOfTheAirItGetsUpOnTheWayDownAndTheGroundEndsTheFall) {
    Begin();
    // The hero stands to the right of the foe and five units up, so it is thrown towards the near
    // edge with a long way to fall.
    Place(12, 10, 5);
    Hit(hero(), 10, true);
    ASSERT_TRUE(Eventually([] { return hero().isStandUp; }, 4));
    EXPECT_TRUE(hero().isFalling) << "0.7 s into the fall, still in the air";
    EXPECT_FALSE(hero().isOnGround);
    EXPECT_GT(hero().Position().y, Field::kStandingY + 1);

    ASSERT_TRUE(Eventually([] { return hero().isOnGround; }, 4));
    EXPECT_FALSE(hero().isFalling) << "the ground ends the fall";
    EXPECT_TRUE(hero().isStandUp);
    EXPECT_FLOAT_EQ(hero().Position().x, Field::kEdge);

    Hit(hero(), 10, true);
    // Two hits of 10 leave 980: damage still counts while it gets up, and only the reaction is
    // left out.
    EXPECT_EQ(hero().Hp, 980);
    EXPECT_FALSE(hero().isFalling) << "no reaction while it gets up";
    EXPECT_TRUE(Eventually([] { return hero().anim->IsInState("idle"); }, 2));
}

TEST_F(HeroInAFight, TheModeSetsItsNumbers) {
    CharacterData& record = *DataCache::charHeroSelected;
    // At level 2 the base values are 90 + 2 * 5 = 100 damage, 800 + 2 * 100 = 1000 health and 245
    // + 2 * 3 = 251 ki. The hero starts with half of that ki, rounded down to 125.
    record.damage = 90, record.factorIncDame = 5, record.level = 2;
    record.maxHp = 800, record.factorIncHealth = 100;
    record.ki = 245, record.factorIncKI = 3, record.maxKi = 300;
    Load();

    struct Case {
        GameMode mode;
        bool isFree;
        float hp, damage;
    };
    // From a base of 1000 health and 100 damage, versus triples the health, training cuts the
    // damage to a tenth and a ranked match doubles the health. A free challenge doubles the
    // health, and one that is not free triples both.
    for (const Case& expected : {Case{GameMode::Story, true, 1000, 100},
                                 {GameMode::Versus, true, 3000, 100},
                                 {GameMode::Trainning, true, 1000, 10},
                                 {GameMode::Pvp, false, 2000, 100},
                                 {GameMode::Challenge, true, 2000, 100},
                                 {GameMode::Challenge, false, 3000, 300}}) {
        VariableSystem::gameMode = expected.mode;
        DailyChallengeData::IsFree = expected.isFree;
        hero().GetStats(record);
        EXPECT_EQ(hero().Hp, expected.hp) << EnumName(expected.mode);
        EXPECT_EQ(hero().Damage, expected.damage) << EnumName(expected.mode);
        EXPECT_EQ(hero().Ki, 125);
        // No card, so no destruction strike: the hero reads as holding none.
        EXPECT_EQ(hero().percentPassHakai, -1);
    }
}

TEST(CharacterConfig, KiAndSpeedKeepWithinTheirBounds) {
    CharacterData record;
    record.maxKi = 300, record.moveSpeed = 4, record.maxSpeed = 5;
    // 245 + 2 * 30 = 305 is held at the record's maximum of 300, and -40 + 2 * 10 = -20 is raised
    // to 0. Speed stops at maxSpeed 5 for level 20 and does not sink below the base of 4 for a
    // negative level.
    const struct {
        float ki;
        int factorIncKI;
        float level, maxKi, speed;
    } cases[] = {
        {245, 3, 2, 251, 4.25f}, {245, 30, 2, 300, 4.25f}, {-40, 10, 2, 0, 4.25f},
        {0, 0, 20, 0, 5},        {0, 0, -4, 0, 4},
    };
    for (const auto& [ki, factor, level, maxKi, speed] : cases) {
        record.ki = ki, record.factorIncKI = factor;
        EXPECT_EQ(CharacterConfig::GetMaxKI(record, level), maxKi) << ki << " " << level;
        EXPECT_EQ(CharacterConfig::GetMoveSpeed(record, level), speed) << level;
    }
}

TEST_F(HeroInAFight, CardPassivesAnswerLostHealthOnce) {
    const auto wear = [](PassiveSkillType passive) {
        const CharacterData& record = *DataCache::charHeroSelected;
        // The card has to be equipped and tied to this hero's id to count. The percentage is then
        // read back from the player's data, so the test holds whatever the size of the bonus.
        VariableSystem::AddItem(
            std::make_shared<ItemProgress>(ItemProgress{.IsEquipped = true,
                                                        .IDHeroUse = record.charId,
                                                        .StarType = StarType::FiveStars,
                                                        .PassiveSkillType = passive}));
        return DataExtenstions::OnCheckPassive(Player::GetPassiveSkill(record), passive) / 100;
    };
    const float perfect = wear(PassiveSkillType::PerfectForm);
    const float angry = wear(PassiveSkillType::Angry);
    // Loading comes after both cards are added, so that the hero starts the fight with them.
    Load();
    const float base = DataCache::charHeroSelected->damage;
    hero().Hp = hero().MaxHp = 100;

    // With a maximum of 100, health points are per cent. One card's bonus is there at 71 and gone
    // at 69; the other's is absent at 31 and there at 29. At 5 it has not been added a second
    // time.
    for (const auto& [hp, damage] : {std::pair{71.f, base * (1 + perfect)},
                                     {69, base},
                                     {31, base},
                                     {29, base * (1 + angry)},
                                     {5, base * (1 + angry)}}) {
        // The damage dealt is the difference to the wanted health, so the cases have to run from
        // high to low.
        Hit(hero(), hero().Hp - hp);
        EXPECT_FLOAT_EQ(hero().Damage, damage) << "at " << hp << " %";
    }
}

TEST_F(HeroInAFight, KilledByAKnockDownItGetsUpWithinAFallsLengthOnceRevived) {
    Begin();
    Hit(hero(), 5000, true);
    Wait(4);
    EXPECT_EQ(hero().anim->StateName(), "die");
    Fight().OnSaveMe();
    // The hero has lain dead for four seconds, longer than any fall. Revival must therefore start
    // a fall's time afresh and end in getting up, not leave the hero in its death pose.
    ASSERT_TRUE(Eventually([] { return hero().isStandUp; }, 0.75f));
    EXPECT_FALSE(hero().isFalling);
    Steps(1);
    EXPECT_EQ(hero().anim->StateName(), "stand_up");
    Wait(0.7f);
    EXPECT_FALSE(hero().IsDown());
}

TEST_F(HeroInAFight, LeavingTheSceneWhileAGiantFadesTouchesNothingThatIsGone) {
    ASSERT_NO_FATAL_FAILURE(BecomeGiant());
    EXPECT_EQ(&foe().Foe(), Fight().charOzaru.Get());
    // With the timer at 0 the giant's time is up at the next step. The scene is loaded again right
    // after that, and the wait lets anything still pending from the fade come due.
    hero().timerDuringBreak = 0;
    Tap("J");
    Load();
    Wait(3);
    EXPECT_EQ(hero().charID, DataCache::charHeroSelected->charId);
}

TEST_F(HeroInAFight, AHitOnTheHeroClearsWhatItsGiantLeftOnTheField) {
    ASSERT_NO_FATAL_FAILURE(BecomeGiant());
    // The reference keeps hold of the giant, because hero() will give the ordinary fighter again
    // once the form ends.
    CharController& giant = hero();
    giant.timerDuringBreak = 0;
    ASSERT_TRUE(Eventually([&] { return &hero() != &giant; }, 3));
    GameObject& left = SkillSpawner::Spawn(giant.side, "helper", giant.Position());
    // The object belongs to the giant and not to the hero who is hit, so the clean-up has to reach
    // across to the other fighter.
    giant.objSkill = left;
    Hit(hero(), 10);
    EXPECT_FALSE(left.ActiveSelf());
}

TEST_F(HeroInAFight, AGiantsControlsTakeTouchesAtOnceAndShowWhenItsMoonSets) {
    ASSERT_NO_FATAL_FAILURE(BecomeGiant());
    const Widget& controls = *Fight().canvasGroup;
    // Touch and sight are separate: presses already count here, while 0.3 s later the controls are
    // still almost invisible.
    EXPECT_TRUE(controls.touchable);
    Wait(0.3f);
    EXPECT_LT(controls.alpha, 0.01f);
    Wait(0.3f);
    EXPECT_NEAR(controls.alpha, 1, 1e-3);
}

TEST_F(HeroInAFight, ASpecialFormAndAComboBoostOverlapAndLeaveTheDamageAsItWas) {
    DataCache::charHeroSelected->skillId = SkillSpecialID::SuperStrength;
    DataCache::charHeroSelected->indexBreakthrough = 5;  // 60 % more, twice
    Begin();
    hero().dameByComboOfGod = 7;
    PassiveComboOfGod::StartOn(hero());
    hero().OnUsingSkillBreak();
    hero().OnUsingSkillBreak();
    // 100 + 60 from the form + 7 from the combo = 167. The combo's 7 is added as it is; scaled by
    // the form too, the sum would be 107 * 1.6 = 171.2.
    EXPECT_FLOAT_EQ(hero().AttackValue(), 167) << "the second press is refused";
    EXPECT_TRUE(foe().isFeeze);

    Wait(6);
    // The combo's boost has run out first and takes away only its own 7, leaving 160. When the
    // form ends the value must be exactly 100 again, with nothing left over from either.
    EXPECT_FLOAT_EQ(hero().AttackValue(), 160);
    EXPECT_FALSE(foe().isFeeze);
    ASSERT_TRUE(Eventually([] { return hero().HasSpecialLeft(); }, 15));
    EXPECT_EQ(hero().AttackValue(), 100);
    EXPECT_NEAR(hero().Object().localScale.y, 1, 1e-5);
}

TEST_F(HeroInAFight, ItsBattleUtilitiesPutAFirstPowerDownAndLightItsHands) {
    Begin();
    Place(0, 4);
    // The height gives the hero a slope to aim down; level with the foe, the tilt would be 0 and
    // prove nothing.
    hero().SetPosition({0, 2});
    BaseSkill& skill = Player::InstanceSkillPower1(11, hero().Position(), true, true, -1);
    EXPECT_EQ(hero().objSkill.Get(), &skill.Object());
    EXPECT_NE(hero().Object().localRotation, 0) << "tilted at the foe below";
    // With both flags off the new skill does not replace the one the hero holds, and the hero's
    // tilt is taken back to 0.
    Player::InstanceSkillPower1(13, hero().Position(), false, false, 2);
    EXPECT_EQ(hero().objSkill.Get(), &skill.Object()) << "kept";
    EXPECT_EQ(hero().Object().localRotation, 0);

    for (const bool on : {true, false}) {
        Player::ActiveEffHand(on);
        EXPECT_EQ(hero().Effect(FighterEffect::HandL).ActiveSelf(), on);
        EXPECT_EQ(hero().Effect(FighterEffect::HandR).ActiveSelf(), on);
    }

    CharHelp& helper =
        *SkillSpawner::Spawn(hero().side, "helper", hero().Position()).GetComponent<CharHelp>();
    // The value arrives as text, and the last argument says whether it is read as a yes or no or
    // as a number.
    helper.SetAnim("isChargeSkill", "True", true);
    helper.SetAnim("speed", "1.5", false);
    EXPECT_TRUE(helper.animator->GetBool("isChargeSkill"));
    EXPECT_FLOAT_EQ(helper.animator->GetFloat("speed"), 1.5f);
}

TEST_F(HeroInAFight, TheButtonsTakeOtherMeleeIconsAndResetChosenTimersOnlyWhileTheyRun) {
    using enum BattleButton;
    Begin();
    ButtonSkillCanvas& buttons = *Fight().btnSkillCanvas;
    // No cool-down runs yet, so a reset must not start one for the buttons it names.
    buttons.SetTimer(true, false, true);
    EXPECT_FALSE(buttons[Power1].IsCoolingDown());
    EXPECT_FALSE(buttons[Power2].IsCoolingDown());
    EXPECT_FALSE(buttons[Teleport].IsCoolingDown());

    Image& icon = *buttons[Melee].imgIcon;
    buttons.SetSkinbtnMelee(2);
    EXPECT_EQ(icon.Sprite().Name(), "icons/skill_blade");
    // Neither 3 nor -1 has an icon, so each call leaves the last one in place instead of clearing
    // it.
    buttons.SetSkinbtnMelee(3);
    buttons.SetSkinbtnMelee(-1);
    EXPECT_EQ(icon.Sprite().Name(), "icons/skill_blade");
}

}  // namespace
