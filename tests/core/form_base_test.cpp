/*
 * Tests how a FormBase screen opens, closes, is covered and takes touches, along with two small
 * widgets, a colour tween and a tab. Screens are built from inline markup, and a close is followed
 * through the overlay's alpha, isOpened and the active flag. With an overlay the screen stays open
 * for about 0.6 seconds after Close, and several tests act within that time.
 */
#include "core/form_base.h"

#include "core/widgets/item_tab.h"
#include "core/widgets/tween_image_color.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/world_test.h"

namespace {

class FormBaseTest : public WorldTest {
protected:
    // Markup creates components by class name, so FormBase is registered under its own name here.
    // Canvas::Step is joined to the world's input signal so that the simulated touches are handled
    // as the world steps.
    FormBaseTest() {
        ComponentRegistry::Add("FormBase", []() -> std::unique_ptr<Component> {
            return std::make_unique<FormBase>();
        });
        world.onInput.Connect(Tracked::Forever(), Canvas::Step);
    }

    static FormBase& OpenForm(const std::string& attributes) {
        auto& form = Blueprint::FromText("<screen class='FormBase' active='false' " + attributes +
                                         "><button size='200' onClick='Close'/></screen>")
                         .Instantiate<FormBase>();
        form.Open();
        return form;
    }

    // Alpha on a 0 to 255 scale; a fully shown overlay reads 180.
    static float OverlayAlpha(const FormBase& form) {
        return form.Object().Find("overlay")->GetComponent<Image>()->color.a * 255;
    }

    // Down and up are queued together, and the steps afterwards let the canvas turn them into a
    // click.
    void TapCentre() {
        Canvas::FingerDown(0, Canvas::Size() / 2.f);
        Canvas::FingerUp(0, Canvas::Size() / 2.f);
        Steps(2);
    }
};

TEST_F(FormBaseTest, OnlyAnOverlayDelaysTheClose) {
    for (const auto& [attributes, delayed] : {std::pair{"overlay='dim'", true},
                                              {"overlay='dim' isDelayClose='false'", false},
                                              {"", false}}) {
        FormBase& form = OpenForm(attributes);
        form.Close();
        // The pending close must survive this: stopping the form's sequences may not leave it open
        // for ever.
        form.StopAllSequences();
        Wait(0.55f);
        EXPECT_EQ(form.isOpened, delayed) << attributes;
        EXPECT_EQ(form.Object().ActiveSelf(), delayed) << attributes;
        // The delayed close falls between 0.55 and 0.65 seconds, which these two waits enclose.
        Wait(0.1f);
        EXPECT_FALSE(form.isOpened || form.Object().ActiveSelf()) << attributes;
    }
}

TEST_F(FormBaseTest, ASecondCloseFadesTheOverlayAgainButTheFirstCloseHidesTheScreen) {
    FormBase& form = OpenForm("overlay='dim'");
    form.Close();
    Wait(0.45f);
    EXPECT_FLOAT_EQ(OverlayAlpha(form), 0);
    // By now 0.45 seconds of the first close have passed. The second starts the fade again from
    // the dim colour, yet the screen is gone at 0.65 in all, long before a full delay counted from
    // here would end.
    form.Close();
    Wait(0.1f);
    EXPECT_GT(OverlayAlpha(form), 100);
    Wait(0.1f);
    EXPECT_FALSE(form.isOpened || form.Object().ActiveSelf());
}

TEST_F(FormBaseTest, AClosingScreenSwallowsTouchesAndReopeningCallsTheCloseOff) {
    FormBase& below = OpenForm("");
    FormBase& form = OpenForm("overlay='dim'");
    int clicks = 0;
    form.Object().GetComponentInChildren<Button>()->onClick.Connect(form, [&] { ++clicks; });
    TapCentre();
    // The first tap closes the form through its button. This one must neither count as a click nor
    // fall through to the screen below, whose button lies at the same place.
    TapCentre();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(below.isOpened);
    Wait(0.1f);
    EXPECT_LT(OverlayAlpha(form), 170);

    form.Open();
    // Longer than the closing delay, so a close that had not been called off would have hidden the
    // screen by now.
    Wait(1);
    EXPECT_TRUE(form.isOpened && form.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(OverlayAlpha(form), 180);
    TapCentre();
    EXPECT_EQ(clicks, 2);
}

TEST_F(FormBaseTest, AScreenHiddenWhileClosingIsClosedAndUsableAgain) {
    FormBase& form = OpenForm("overlay='dim'");
    form.Close();
    // Hiding the object cuts the close short and must count as finished; a form left in its
    // closing state would ignore the tap below.
    form.SetActive(false);
    EXPECT_FALSE(form.isOpened);
    form.SetActive(true);
    Wait(1);
    TapCentre();
    EXPECT_TRUE(form.IsClosing());
}

TEST_F(FormBaseTest, ACoveredScreenHidesUntilUncoveredAndKeepsWhatWasHidden) {
    auto& form = Blueprint::FromText(
                     "<screen class='FormBase' overlay='dim' active='false'>"
                     "<text name='shown'/><text name='spare' active='false'/></screen>")
                     .Instantiate<FormBase>();
    GameObject& overlay = *form.Object().Find("overlay");
    GameObject& spare = *form.Object().Find("spare");
    // Covering a screen that is not open yet must not upset the later Open and cover.
    form.SetCovered(true);
    form.Open();
    form.SetCovered(true);
    EXPECT_FALSE(overlay.ActiveInHierarchy());
    EXPECT_FALSE(form.Object().Find("shown")->ActiveInHierarchy());

    form.SetCovered(false);
    // Uncovering twice must do no more than once. The spare text was inactive from the start, so
    // it may not be switched on with the rest.
    form.SetCovered(false);
    EXPECT_TRUE(overlay.ActiveInHierarchy());
    EXPECT_TRUE(form.Object().Find("shown")->ActiveInHierarchy());
    EXPECT_FALSE(spare.ActiveSelf());
}

TEST_F(FormBaseTest, AColourRunThatIsCutOffNeverFinishes) {
    auto& tween = Blueprint::FromText("<image class='TweenImageColor' duration='0.5'/>")
                      .Instantiate<TweenImageColor>();
    std::string finished;
    tween.Play([&] { finished += "forward"; });
    Wait(0.25f);
    EXPECT_NEAR(tween.GetComponent<Image>()->color.r, 0.5f, 0.05f);
    // Starts the way back halfway through the first run, whose callback must then never be called.
    tween.Play([&] { finished += "back"; }, false);
    Wait(1);
    EXPECT_EQ(finished, "back");
    EXPECT_EQ(tween.GetComponent<Image>()->color, Colors::kWhite);
}

TEST_F(FormBaseTest, ATabUsesItsButtonsFaceAndLabel) {
    auto& tab =
        Blueprint::FromText("<button class='ItemTab' text='A'><image id='imgLock'/></button>")
            .Instantiate<ItemTab>();
    const Button& button = *tab.GetComponent<Button>();
    tab.OnSelect(Colors::kGold, Colors::kInk);
    // An empty face colour leaves the button's gold alone, and only the label turns red.
    tab.OnDeselect(std::nullopt, Colors::kRed);
    EXPECT_EQ(button.Main(), Colors::kGold);
    EXPECT_EQ(button.Label()->color, Colors::kRed);
}

}  // namespace
