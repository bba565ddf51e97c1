/*
 * Drives the battle's buttons and stick inside a running duel and checks what they show, when they
 * fade and how their cool-downs behave. Tests change fields of the hero or of a record first and
 * then call the canvas's set-up methods, which act on them. A timer is judged by whether it still
 * runs at a chosen moment after a wait.
 */
#include "battle/controls/button_skill_canvas.h"
#include "battle/hero/char_controller.h"
#include "battle/screens/form_control.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/stick.h"
#include "support/duel_test.h"
#include "support/menu_test.h"

namespace {

class Controls : public Duel {
protected:
    static ButtonSkillCanvas& controls() { return *Fight().btnSkillCanvas; }
    static Button& button(BattleButton role) { return *controls()[role].button; }
};

TEST_F(Controls, AControlFadesWhileAFighterStandsBehindItAndStillTakesTouches) {
    Begin();
    // At their widest gap, by the arena's edge, the foe stands behind the buttons on the right and
    // the hero behind the stick.
    Place(-1.2f, Field::kEdge);
    Wait(3);
    // Fading is only for the eye: a lookup at the control's centre must still find it, or touches
    // would fall through a faded button.
    for (Widget* control : {static_cast<Widget*>(&button(BattleButton::Melee)),
                            static_cast<Widget*>(controls().joystick.Get())}) {
        EXPECT_LT(control->alpha, 0.5f) << control->Object().name;
        EXPECT_EQ(Canvas::ControlAt(control->ScreenCentre()), control) << control->Object().name;
    }
    EXPECT_EQ(button(BattleButton::ChargeKi).alpha, 1);

    Place(-2, 2);
    Wait(1);
    for (const BattleButton role : EnumValues<BattleButton>()) {
        EXPECT_EQ(button(role).alpha, 1) << EnumName(role);
    }
    EXPECT_EQ(controls().joystick->alpha, 1);
}

TEST_F(Controls, TheirSetUpShowsTheSpecialButtonForAHeroWithAFormAndOtherwiseLeavesItBe) {
    Begin();
    const GameObject& special = controls()[BattleButton::Special].Object();
    ASSERT_EQ(hero().limitUseBreak, 0);
    EXPECT_FALSE(special.ActiveSelf());
    // Each case starts from the opposite of what a wrong set-up would leave: hidden with one form,
    // so it must be shown, and shown with none, so it must not be hidden.
    for (const auto& [forms, shownBefore] : {std::pair{1, false}, {0, true}}) {
        hero().limitUseBreak = forms;
        controls()[BattleButton::Special].SetActive(shownBefore);
        controls().Init();
        EXPECT_TRUE(special.ActiveSelf()) << forms;
    }
}

TEST_F(Controls, TheGuideKeepsTheFacesTheHeroWasDressedWithAndOnlyAFormGivesTheSpecialItsIcon) {
    Begin();
    // A hero with a special of its own, but no form to take it.
    CharacterData record = *DataCache::charHeroSelected;
    record.indexBreakthrough = 0;
    record.skillId = SkillSpecialID{3};
    controls()[BattleButton::Special].imgIcon->SetSprite("icons/special_0");
    controls().SetSkinBtn(record, false, 0);
    controls().SetSkinbtnMelee(1);
    Fight().formcontrol->Open();
    const GameObject& guide = Fight().formcontrol->Object();
    const auto* meleeInGuide = FindId(guide, "arrImgSkill")->GetComponent<Image>();
    // SetSkinbtnMelee(1) came after the dressing, yet the guide has to show the first skill of the
    // record.
    EXPECT_EQ(meleeInGuide->Sprite().Name(), record.lstSkillData.at(0).sprSkill);
    EXPECT_EQ(controls()[BattleButton::Special].imgIcon->Sprite().Name(), "icons/special_0");

    controls().SetSkinSpecial(true, 7);
    EXPECT_EQ(controls()[BattleButton::Special].imgIcon->Sprite().Name(), "icons/special_7");
}

TEST_F(Controls, ResettingTheTimersRestartsOnlyTheCoolDownsThatRun) {
    Begin();
    using enum BattleButton;
    // This gives the button a cool-down of four seconds but does not start it, so the reset has
    // nothing to restart.
    controls()[Power1].Init(0, 4);
    controls()[Teleport].StartCooldown();
    Wait(1);
    controls().SetTimer(true, true, true);
    EXPECT_FALSE(controls()[Power1].IsCoolingDown());
    EXPECT_FALSE(controls()[Power2].IsCoolingDown());
    // At the end of this wait 2.5 s have passed since the start but 1.5 s since the reset. The
    // cool-down is over within 2.1 s of the reset, so without the restart it would have ended
    // already.
    Wait(1.5f);
    EXPECT_TRUE(controls()[Teleport].IsCoolingDown());
    Wait(0.6f);
    EXPECT_FALSE(controls()[Teleport].IsCoolingDown());
}

TEST_F(Controls, TheLastFormsCoolDownEndingAfterTheMatchStillMarksThatNoneIsLeft) {
    Begin();
    hero().limitUseBreak = hero().indexUseBreak = 1;
    controls().Init();
    InputButton& special = controls()[BattleButton::Special];
    special.Init(0, 1);
    special.StartCooldown();
    // The match is marked as over while the one-second cool-down still runs, so the mark has to
    // appear although the fight has ended.
    Fight().isEndMatch = true;
    Wait(1.5f);
    EXPECT_TRUE(FindId(controls().Object(), "objLimistUseBreak")->ActiveSelf());
}

}  // namespace
