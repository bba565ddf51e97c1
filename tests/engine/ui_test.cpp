/*
 * Tests the widgets by building small screens from XML and working them with made-up fingers, keys
 * and typed text. Show hides the last screen, builds the next and connects its buttons to one
 * shared log. Input goes to Canvas and takes effect as the world steps, so a test sends input,
 * takes steps and then reads the log or the widget. The later tests measure layout, play motions
 * and run the lint over whole screens. Positions are in units of a screen 1280 wide and 720 high.
 */
#include <string>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/motion.h"
#include "engine/ui/screen_lint.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/stick.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/world_test.h"

namespace {

// Being Tracked, the fixture can own the connections made to the world and to the buttons.
class Screens : public WorldTest, public Tracked {
protected:
    // Ties the canvas to the world's input, so that Steps also works off what the tests hand to
    // Canvas.
    Screens() { world.onInput.Connect(*this, Canvas::Step); }

    /// Every named button then writes what happens to it into `heard`.
    void Show(const std::string& xml) {
        // The old screen would otherwise stay active next to the new one and could take its
        // touches.
        if (screen) screen->SetActive(false);
        screen = Blueprint::FromText("<screen>" + xml + "</screen>").Instantiate();
        for (Button* button : screen->GetComponentsInChildren<Button>()) {
            const std::string name = button->Object().name;
            // The name is captured by value because the listeners outlive this turn of the loop.
            button->onDown.Connect(*this, [this, name] { heard += name + "+ "; });
            button->onUp.Connect(*this, [this, name] { heard += name + "- "; });
            button->onClick.Connect(*this, [this, name] { heard += name + "! "; });
        }
    }
    template <class T = Widget>
    T& Named(std::string_view name) {
        // Dereferences both results, so the name must be on the current screen and its object must
        // have a T.
        return *screen->Find(name)->GetComponent<T>();
    }
    void Tap(Vec2 point) {
        Canvas::FingerDown(0, point);
        Canvas::FingerUp(0, point);
        // Two steps are needed: the press is heard in the first, the release and the click in the
        // second.
        Steps(2);
    }
    void Tap(std::string_view name) { Tap(Named(name).ScreenCentre()); }
    std::string Heard() { return std::exchange(heard, {}); }

    Ref<GameObject> screen;
    std::string heard;
};

TEST_F(Screens, OnlyTheTopmostWidgetGetsATouchOrAKey) {
    const std::string button = R"(<button name="a" size="200" hotkey="J"/>)";
    // A cover blocks the button, and so does one in a group that is not interactable. Hidden
    // covers, those that do not swallow and those in an untouchable group let the touch through,
    // and a higher sort order lifts the button above its cover. In the last case the outer group's
    // centre is at x 25, so the shift of 615 puts the button at 640, mid-screen but outside the
    // clip.
    const std::pair<std::string, bool> cases[] = {
        {button, true},
        {button + R"(<image style="cover"/>)", false},
        {button + R"(<image style="cover" active="false"/>)", true},
        {button + R"(<image size="fill" swallow="false"/><text text="Over"/>)", true},
        {button + R"(<group touchable="false"><image style="cover"/></group>)", true},
        {button + R"(<group interactable="false"><button name="b" size="200"/></group>)", false},
        {R"(<group sortOrder="1">)" + button + R"(</group><image style="cover"/>)", true},
        {R"(<group size="50" anchor="left" clip="true"><group position="615 0">)" + button +
             "</group></group>",
         false},
    };
    for (const auto& [xml, works] : cases) {
        Show(xml);
        Tap("a");
        EXPECT_EQ(Heard(), works ? "a+ a- a! " : "") << xml;
        Canvas::KeyDown("J");
        Canvas::KeyUp("J");
        Steps(2);
        // A key obeys the same rules as a touch but clicks on the way down, so the click comes
        // before the release.
        EXPECT_EQ(Heard(), works ? "a+ a! a- " : "") << xml;
    }
}

TEST_F(Screens, APressAndReleaseWithinOneStepIsHeldForThatStep) {
    Show(R"(<button name="a" size="200"/>)");
    int held = 0;
    Named<Button>("a").onHeld.Connect(*this, [&] { ++held; });
    Canvas::FingerDown(0, {640, 360});
    // Both calls come before any step. The release is held back until after the first one, so that
    // `onHeld` fires exactly once and a quick tap is not lost.
    Canvas::FingerUp(0, {640, 360});
    Steps(1);
    EXPECT_EQ(Heard(), "a+ ");
    Steps(3);
    EXPECT_EQ(Heard(), "a- a! ");
    EXPECT_EQ(held, 1);
}

TEST_F(Screens, TwoFingersWorkTwoControlsAndAHiddenButtonIsLetGo) {
    Show(R"(<stick name="stick" anchor="left"/><button name="a" size="100" anchor="right"/>)");
    Stick& stick = Named<Stick>("stick");
    Canvas::FingerDown(1, stick.ScreenCentre());
    Canvas::FingerDown(2, Named("a").ScreenCentre());
    Canvas::FingerDown(3, Named("a").ScreenCentre());
    // Finger 1 stays with the stick though it is now over the button, and pushes it fully right.
    // Angles run clockwise from up, so right is 90. Fingers 2 and 3 share the button, which is
    // pressed only once.
    Canvas::FingerMove(1, Named("a").ScreenCentre());
    Steps(1);
    EXPECT_EQ(Heard(), "a+ ");
    EXPECT_EQ(stick.angle, 90);
    EXPECT_EQ(stick.h, 1);

    Named("a").SetActive(false);
    Steps(1);
    // Hiding a pressed button releases it without a click. The stick still has its own finger.
    EXPECT_EQ(Heard(), "a- ");
    EXPECT_FALSE(stick.isTouchEnd);
    Canvas::ReleaseAll();
    Steps(2);
    // The button was let go when it was hidden, so releasing all fingers gives it no second
    // release.
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(stick.h, 0);
    EXPECT_TRUE(stick.isTouchEnd);
}

TEST_F(Screens, KeysPushTheStickUntilTheLastIsUp) {
    Show(R"(<stick name="stick"/>)");
    Stick& stick = Named<Stick>("stick");
    Canvas::KeyDown("W");
    Canvas::KeyDown("Left");
    Steps(1);
    // Up and left together give the diagonal. Letting go of `W` leaves pure left at -90, and the
    // touch ends only when no key is down.
    EXPECT_EQ(stick.angle, -45);
    Canvas::KeyUp("W");
    Steps(1);
    EXPECT_EQ(stick.angle, -90);
    EXPECT_FALSE(stick.isTouchEnd);
    Canvas::KeyUp("Left");
    Steps(1);
    EXPECT_TRUE(stick.isTouchEnd);
}

TEST_F(Screens, ADragScrollsTheListInsteadOfClickingItsCell) {
    Show(R"(<scroll name="list" size="300" gap="0" padding="0">
              <button name="c$i" repeat="20" size="fill 100"/></scroll>)");
    const Vec2 start = Named("c2").ScreenCentre();
    Canvas::FingerDown(0, start);
    // Moves in two stages, a little first and then well past a cell's height, with a step after
    // each so that the list sees a drag and not a jump.
    for (const float up : {20.f, 120.f}) {
        Canvas::FingerMove(0, start - Vec2{0, up});
        Steps(1);
    }
    Canvas::FingerUp(0, start - Vec2{0, 120});
    Steps(1);
    // The cell is released but not clicked, because the drag went to the list.
    EXPECT_EQ(Heard(), "c2+ c2- ");
    EXPECT_GE(Named<ScrollList>("list").Offset(), 100);

    Canvas::ScrollIntoView(Named("c19"));
    // 0 stands for the end of the list, where the last of the twenty cells is.
    EXPECT_EQ(Named<ScrollList>("list").NormalizedPosition(), 0);
    Tap("c19");
    EXPECT_EQ(Heard(), "c19+ c19- c19! ");
}

TEST_F(Screens, AStripStartsAtACellAsFarAsItGoes) {
    Show(R"(<scroll name="strip" size="300 50" flow="row" align="left" gap="10" padding="5 0">
              <button name="c$i" repeat="6" size="100 50"/></scroll>)");
    auto& strip = Named<ScrollList>("strip");
    strip.StartAt(Named("c2"));
    // Each cell with its gap takes 110, so two of them are scrolled away. The padding of 5 stays
    // visible in front of `c2`.
    EXPECT_EQ(strip.Offset(), 220);
    EXPECT_EQ(Named("c2").ScreenRect().x, Named("strip").ScreenRect().x + 5);
    // The last cells cannot lead: the strip stops at its end.
    strip.StartAt(Named("c5"));
    // Leading with `c5` would need an offset of 5 * 110 = 550, but the cells and gaps are only 650
    // wide and the view shows 300.
    EXPECT_EQ(strip.Offset(), strip.Range());
    strip.StartAt(Named("c0"));
    EXPECT_EQ(strip.Offset(), 0);
}

TEST_F(Screens, LayoutPlacesAChild) {
    // Sizes and margins count from the screen's edges: 1280 - 24 - 100 = 1156. In a row, hidden
    // and anchored children take no place, so `x` follows at 50 + 10. Children that fill share the
    // rest equally: 400 less 10 of padding, 20 of gaps and 70 leaves 300, or 150 each, and the
    // second starts at 5 + 70 + 10 + 150 + 10 = 245.
    const std::pair<std::string, Rect> cases[] = {
        {R"(<image name="x" size="100 50" anchor="bottom-right" margin="24"/>)",
         {1156, 646, 100, 50}},
        {R"(<image name="x" size="50% fill" anchor="left"/>)", {0, 0, 640, 720}},
        {R"(<row anchor="top-left" gap="10"><image size="50"/><image size="50" active="false"/>
              <image size="9" anchor="top"/><image name="x" size="30"/></row>)",
         {60, 10, 30, 30}},
        {R"(<row size="400 50" anchor="top-left" gap="10" padding="5"><image size="70"/>
              <image size="fill"/><image name="x" size="fill"/></row>)",
         {245, 5, 150, 40}},
        {R"(<grid anchor="top-left" width="250" align="left" gap="10"><image size="100" active="false"/>
              <image size="100" repeat="3"/><image name="x" size="100"/></grid>)",
         {110, 110, 100, 100}},
        {R"(<column name="x" anchor="top-left" padding="8" gap="4"><image size="60 20" repeat="2"/>
              <image size="fill 10"/></column>)",
         {0, 0, 76, 74}},
        {R"(<image name="x" size="100" pivot="top-left" scale="2" position="10 0"/>)",
         {600, 310, 200, 200}},
        // A least height holds only when the content is shorter, and its filler takes the rest.
        {R"(<column anchor="top-left" width="100" minHeight="50%" gap="10"><image size="fill 40"/>
              <image name="x" size="fill"/></column>)",
         {0, 50, 100, 310}},
        {R"(<column name="x" anchor="top-left" minHeight="50%" minWidth="20"><image size="60 500"/>
              </column>)",
         {0, 0, 60, 500}},
        // Without a child that fills, it keeps to its content.
        {R"(<column name="x" anchor="top-left" minHeight="50%"><image size="60 40"/>
              <image size="fill 30" active="false"/></column>)",
         {0, 0, 60, 40}},
    };
    // More of the sums: a grid 250 wide holds two cells of 100, so the fourth visible one stands
    // at 110, 110. The padded column is 60 + 16 wide and 20 + 20 + 10 + 8 + 16 = 74 high, its
    // filling child adding no width. Half the screen's height is 360, which leaves 360 - 40 - 10 =
    // 310 for the filler.
    for (const auto& [xml, expected] : cases) {
        Show(xml);
        const Rect got = Named("x").ScreenRect();
        EXPECT_EQ(got, expected) << xml << "\n"
                                 << got.x << " " << got.y << " " << got.w << " " << got.h;
    }
}

TEST_F(Screens, ANamedMotionHoldsItsEndsAndPlaysWhilePaused) {
    Show(R"(<image name="x" size="100"><motion name="In" moveX="-900 0" time="0.5"/></image>)");
    Time::SetScale(0);
    Motion::Rewind(*screen, "In");
    // The motion's first offset counts from the resting place: 640 - 900.
    EXPECT_EQ(Named("x").ScreenCentre().x, -260);
    Motion::Restart(*screen, "In");
    // The two waits fall on either side of the motion's 0.5 s. It has to play although the time
    // scale is 0.
    Wait(0.4f);
    EXPECT_TRUE(Motion::IsPlaying(*screen, "In"));
    Wait(0.2f);
    EXPECT_FALSE(Motion::IsPlaying(*screen, "In"));
    EXPECT_EQ(Named("x").ScreenCentre().x, 640);
}

TEST_F(Screens, TogglesListsAndInputsReportTheirChanges) {
    Show(R"(<column anchor="top"><toggle name="t$i" repeat="2" group="g"/>
              <dropdown name="pick" options="A|B|C"/><input name="line" limit="5" filter="email"/></column>)");
    std::string changes;
    for (const std::string name : {"t0", "t1"}) {
        Named<Toggle>(name).onChange.Connect(
            *this, [&, name](bool on) { changes += name + (on ? "on " : "off "); });
    }
    Named<DropDown>("pick").onChange.Connect(*this,
                                             [&](int i) { changes += std::to_string(i) + " "; });
    Named<TextInput>("line").onEndEdit.Connect(*this,
                                               [&](const std::string& text) { changes += text; });

    // Tapping `t1` turns `t0` off first, and a second tap on `t1` changes nothing, as one of the
    // group stays on. The next tap on `t0` meets the open list and only closes it, so `pick` has
    // to be tapped again.
    for (const char* name : {"t0", "t1", "t1", "pick", "t0", "pick"}) Tap(name);
    // Child 2 among the options is `C`, reported by its index.
    Tap(screen->Find("option")->Parent()->Child(2).GetComponent<Widget>()->ScreenCentre());
    Tap("line");
    // The filter drops the space, the accented letter and the second @. The limit of 5 leaves
    // `a@bcd`, and Backspace makes it `a@bc`.
    Canvas::TypeText("a é@@bcdefg");
    Canvas::KeyDown("Backspace");
    // A tap away from the input ends the edit, which is when the text is reported.
    Tap(Vec2{1, 700});
    EXPECT_EQ(changes, "t0on t0off t1on 2 a@bc");
}

TEST_F(Screens, ADropDownPaintsItsOpenOptionsAndMarksTheShownOne) {
    Show(R"(<column anchor="top"><dropdown name="pick" options="A|B|C" value="1"/>
            <dropdown name="dark" options="A|B|C" value="1" optionMain="#241C5C" chosenMain="#5A4BC8"/></column>)");
    const auto mains = [&](const char* name) {
        // Opens the list, so that its options are there to be looked up.
        Tap(name);
        std::vector<std::optional<Color>> seen;
        for (Button* option : Named<DropDown>(name).Object().GetComponentsInChildren<Button>()) {
            // The search may also find buttons that are not options, so the name decides.
            if (option->Object().name == "option") seen.push_back(option->Main());
        }
        // A list left open would take the next tap for itself.
        Named<DropDown>(name).CloseList();
        return seen;
    };
    const std::vector<std::optional<Color>> plain = mains("pick");
    ASSERT_EQ(plain.size(), 3u);
    // `value="1"` shows the second option, so only that one has the mark's colour.
    EXPECT_EQ(plain[1], Colors::kGold);
    EXPECT_NE(plain[0], Colors::kGold);
    EXPECT_EQ(plain[0], plain[2]);
    const std::vector<std::optional<Color>> dark = mains("dark");
    EXPECT_EQ(dark, (std::vector<std::optional<Color>>{Color::Hex(0x241C5C), Color::Hex(0x5A4BC8),
                                                       Color::Hex(0x241C5C)}));
}

TEST_F(Screens, AKeyFollowsTheLanguageUntilATextReplacesIt) {
    // Static because the lambda reads it without a capture and may be called after this test has
    // ended.
    static std::string word = "Hello";
    Text::SetTranslator(
        [](std::string_view key) { return key == "K" ? std::optional(word) : std::nullopt; });
    Show(R"(<text name="a" key="K"/><text name="b" key="K"/>)");
    EXPECT_EQ(Named<Text>("a").GetText(), "Hello");
    // Setting a text cuts the tie to the key, so the change of language below passes this one by.
    Named<Text>("b").SetText("Mine");
    word = "Hola";
    Text::LanguageChanged();
    EXPECT_EQ(Named<Text>("a").GetText(), "Hola");
    EXPECT_EQ(Named<Text>("b").GetText(), "Mine");
}

TEST_F(Screens, TheLintFindsEachKindOfFault) {
    // Each screen has exactly one fault, named by part of its message, or none where that part is
    // empty. The clean ones mark the limits of a rule: a panel may hide a text, cells may be
    // scrolled out of view, and a blinking text may be faint for a while.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<text text="Unbreakable" size="30 20"/>)", "does not fit"},
        {R"(<text text="Edge" anchor="left" position="-20 0"/>)", "cut off"},
        {R"(<text text="One"/><text text="Two"/>)", "overlaps"},
        {R"(<text key="NoSuchKeyAtAll"/>)", "no text has the key"},
        {R"(<text text="a 𝄞"/>)", "no font has"},
        {R"(<button size="30"/>)", "is only 30x30"},
        {R"(<button size="80" anchor="right" margin="-20"/>)", "off the screen"},
        {R"(<text text="One"/><panel size="300"><text text="Two"/></panel>)", ""},
        {R"(<scroll size="300"><button repeat="30" text="Cell" size="fill 60"/></scroll>)", ""},
        {R"(<text text="Far too long a name" size="120 30" fontSize="28" minSize="9"/>)",
         "has shrunk to"},
        {R"(<text text="A small note" fontSize="16"/>)", ""},
        {R"(<text text="Soft" color="#FFFFFF80"/>)", "shows at 50%"},
        {R"(<text text="Blink"><motion clip="blink"/></text>)", ""},
        {R"(<text text="Gone"><motion fade="1 0.1 1" time="1" loop="true"/></text>)", "shows at"},
        {R"(<button style="close"/><button style="close" position="-8 0"/>)", "lie on top"},
    };
    for (const auto& [xml, fault] : cases) {
        Show(xml);
        const std::vector<std::string> faults = LintScreen(*screen);
        ASSERT_EQ(faults.size(), fault.empty() ? 0u : 1u) << xml;
        // With no fault expected the check passes at once, so `faults[0]` is not read from an
        // empty list.
        EXPECT_TRUE(fault.empty() || Contains(faults[0], fault)) << faults[0];
    }
}

TEST_F(Screens, TheLintSeesThroughADimToTheScreenUnderneath) {
    const std::string under =
        R"(<panel size="400"><button style="close"/></panel><text text="Under"/>)";
    // The text underneath shows through a dim, so a text at the same place clashes with it. It
    // does not when the upper text is elsewhere, or when a panel or a backdrop covers the lower
    // one. Two close buttons almost in the same place are a fault even through the dim.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<image style="dim"/><text text="Over"/>)", "overlaps \"Under\" of another screen"},
        {R"(<image style="dim"/><text text="Over" anchor="top"/>)", ""},
        {R"(<image style="dim"/><panel size="420"><text text="Over"/></panel>)", ""},
        {R"(<image style="backdrop"/><text text="Over"/>)", ""},
        {R"(<image style="dim"/><panel size="400 340"><button style="close"/></panel>)",
         "lie on top"},
    };
    for (const auto& [xml, fault] : cases) {
        // Built before the screen under test so that it lies underneath, and left active until the
        // lint has run.
        const Ref<GameObject> below =
            Blueprint::FromText("<screen>" + under + "</screen>").Instantiate();
        Show(xml);
        const std::vector<std::string> faults = LintScreen(*screen);
        // Show hides only its own last screen, so this one has to be hidden here, or the next case
        // would find it underneath as well.
        below->SetActive(false);
        ASSERT_EQ(faults.size(), fault.empty() ? 0u : 1u) << xml;
        EXPECT_TRUE(fault.empty() || Contains(faults[0], fault)) << faults[0];
    }
}

}  // namespace
