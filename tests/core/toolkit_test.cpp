/*
 * Checks the interface helpers and the device settings one by one: dialog moves, looping effects,
 * view commands, control events, stored settings, screen classes and the level of detail under
 * heat. Most tests put a component on a new object, drive it with Wait or direct calls, and read
 * back the result. Device facts, canvas size and quality bias are global, so a test that changes
 * them affects what runs after it.
 */
#include "core/device/adaptive_lod.h"
#include "core/device/fix_resolution_canvas.h"
#include "core/toolkit/dialog_handler.h"
#include "core/toolkit/effect_ui.h"
#include "core/toolkit/model.h"
#include "core/toolkit/views.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/quality.h"
#include "support/world_test.h"

namespace {

using ToolkitTest = WorldTest;

TEST_F(ToolkitTest, ADialogRunsItsFirstNamedActionAfterTheMove) {
    auto& dialog = GameObject::Create().AddComponent<Core::Dialog::DialogHandler>();
    std::string ran;
    dialog.AddAction("quit", [&] { ran += "first"; });
    dialog.AddAction("quit", [&] { ran += "second"; });
    dialog.RunAniX(40, 0.5f, "quit");
    // Runs alongside the move in x, and the final position must hold both. Its action name was
    // never added, which is accepted without an error.
    dialog.RunAniY(-10, 0.2f, "unknown");
    // At 0.4 seconds the y move is done but the x move needs 0.5, so nothing has run yet. The next
    // wait ends at 0.6.
    Wait(0.4f);
    EXPECT_EQ(ran, "");
    Wait(0.2f);
    EXPECT_EQ(ran, "first");
    EXPECT_EQ(dialog.Object().localPosition, Vec2(40, -10));
}

TEST_F(ToolkitTest, ALoopingEffectFinishesAfterItsLastRound) {
    auto& widget = GameObject::Create().AddComponent<Widget>();
    int finished = 0;
    Core::Dialog::EffectUI::EffImageManager::ScaleAndFadeAndLoop(widget, 2, 1, 0, 1, 2,
                                                                 [&] { ++finished; });
    Wait(1.5f);
    // Two rounds of one second each fade from 1 to 0, so 1.5 seconds is the middle of the second
    // round.
    EXPECT_NEAR(widget.alpha, 0.5f, 0.05f);
    EXPECT_EQ(finished, 0);
    Wait(0.6f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ToolkitTest, AViewReportsACommandThatNobodyHandles) {
    auto& view = GameObject::Create().AddComponent<Core::View::ViewScript>();
    int score = 0;
    view.RegisterUpdater("Score", [&](const auto& values) {
        // The updater removes itself before it writes to its captured score, so the view must keep
        // the function alive until the call returns.
        view.UnRegisterUpdater("Score");
        score = std::any_cast<int>(values.at("value"));
    });
    view.OnUpdateUI("Score", {{"value", 7}});
    view.OnUpdateUI("Score", {{"value", 8}});
    EXPECT_EQ(score, 7);
    // The second update finds no updater, so 8 is lost and one error is logged. Taking the errors
    // also checks that there was no other.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Not Register delegate Score"});
}

TEST_F(ToolkitTest, WiredHandlersHearEveryChangeOfTheirControl) {
    using namespace Core::Model;
    auto& input = GameObject::Create().AddComponent<TextInput>();
    auto& toggle = GameObject::Create().AddComponent<Toggle>();
    std::vector<std::string> heard;
    EventListener::AddInputChangeEvent(input,
                                       [&](const std::string& text) { heard.push_back(text); });
    EventListener::AddToggleEvent(toggle, [&](bool on) { heard.push_back(on ? "on" : "off"); });
    input.Type("ab");
    toggle.SetOn(true);
    toggle.SetOn(false);
    // Comparing the whole list proves the order and that no control reported a change twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"ab", "on", "off"}));
}

TEST_F(ToolkitTest, ModelSettingsFallBackToTheirDefaults) {
    using namespace Core::Model;
    // "False" switches the sound off, while text that is no truth value falls back to on.
    for (const auto& [stored, on] : {std::pair{"False", false}, {"abc", true}}) {
        PlayerPrefs::SetString("SOUND", stored);
        EXPECT_EQ(DataManager::IsSound(), on) << stored;
    }
    Device::Facts().language = "fr";
    Helper::Init();
    // French has no texts of its own here, so English is used, yet the language code below still
    // reports the device's French.
    EXPECT_EQ(Helper::GetText("quit"), "Quit");
    EXPECT_EQ(Helper::GetText("vi", "quit"), "Thoát");
    EXPECT_EQ(Lang::GetISO3Language(), "fra");
    Device::Facts() = {};
}

TEST_F(ToolkitTest, ScreensAreClassedByTheirShape) {
    // The width-to-height ratios are about 1.33, 1.67, 2, 2.06 and 1.78, and the indexes do not
    // rise with them. The last two long screens differ by only 60 pixels in width but have
    // separate classes.
    for (const auto& [pixels, index] : {std::pair{Vec2{1024, 768}, 1},
                                        {{1500, 900}, 0},
                                        {{2160, 1080}, 5},
                                        {{2220, 1080}, 9},
                                        {{1920, 1080}, 4}}) {
        Canvas::Resize(pixels);
        GameObject::Create().AddComponent<FixResolutionCanvas>();
        // The component added last must have become the current one, or the class of the former
        // size would be read.
        EXPECT_EQ(FixResolutionCanvas::current->indexScreen, index) << pixels.x;
    }
}

TEST_F(ToolkitTest, HeatCostsDetailUntilItPasses) {
    using enum WarningLevel;
    // The rows run in order. Imminent throttling costs detail from a level of 0.8 inclusive, so
    // 0.79 keeps the full bias. The last row follows a bias of 0.5 and shows that the end of the
    // warning restores 1, even at level 0.9.
    for (const auto& [metrics, bias] : {std::pair{ThermalMetrics{ThrottlingImminent, 0.79f}, 1.f},
                                        {{ThrottlingImminent, 0.8f}, 0.75f},
                                        {{Throttling, 1}, 0.5f},
                                        {{NoWarning, 0.9f}, 1.f}}) {
        AdaptiveLOD::OnThermalEvent(metrics);
        EXPECT_EQ(QualitySettings::lodBias, bias);
    }
}

}  // namespace
