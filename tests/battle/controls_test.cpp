#include "battle/controls/button_skill_canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/stick.h"
#include "support/duel_test.h"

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
    for (const auto& [forms, shownBefore] : {std::pair{1, false}, {0, true}}) {
        hero().limitUseBreak = forms;
        controls()[BattleButton::Special].SetActive(shownBefore);
        controls().Init();
        EXPECT_TRUE(special.ActiveSelf()) << forms;
    }
}

}  // namespace
