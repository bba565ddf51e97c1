/*
 * Drives the screens of the loaded menu scene as a player would: forms are opened, buttons raised
 * or their handlers called, and time is moved on with Steps and Wait before widgets, sounds,
 * preferences and player state are looked at. One fixture starts with the menu in place and counts
 * click sounds; the other leaves the loading to the test, so that state can be prepared before the
 * menu starts. Player state is global, so it is set before the screen that reads it opens. Delays
 * are pinned down by asserting shortly before and shortly after the expected moment.
 */
#include <optional>
#include <string_view>
#include <utility>

#include "core/text/localization_manager.h"
#include "core/widgets/item_tab.h"
#include "data/cards/card_tables.h"
#include "data/cards/cards.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/rewards/shop_tables.h"
#include "engine/anim/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/image.h"
#include "engine/ui/motion.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/type/paragraph.h"
#include "menu/cards/equip_slot.h"
#include "menu/cards/inventory.h"
#include "menu/cards/inventory_slot.h"
#include "menu/cards/popup_infor_item.h"
#include "menu/cards/popup_verify_item.h"
#include "menu/cards/tutorial_use_card.h"
#include "menu/heroes/form_hero.h"
#include "menu/heroes/form_select_hero_first_game.h"
#include "menu/heroes/form_tutorial_upgrade.h"
#include "menu/heroes/hero_list.h"
#include "menu/heroes/hero_stage.h"
#include "menu/heroes/item_select_hero_first.h"
#include "menu/hub/form_menu.h"
#include "menu/hub/form_vs.h"
#include "menu/menu_manager.h"
#include "menu/profile/popup_change_infor_user.h"
#include "menu/profile/popup_create_name.h"
#include "menu/profile/popup_select_avatar.h"
#include "menu/profile/popup_select_national.h"
#include "menu/rewards/chests/popup_open_chest.h"
#include "menu/rewards/login/form_daily_gift.h"
#include "menu/rewards/quests/form_quest.h"
#include "menu/rewards/souls/form_merge_soul.h"
#include "menu/rewards/souls/form_soul_manager.h"
#include "menu/rewards/souls/form_split_souls.h"
#include "menu/rewards/souls/popup_merge_result.h"
#include "menu/rewards/wheel/form_lucky_wheel.h"
#include "menu/rewards/wheel/mini_game_controller.h"
#include "menu/rewards/wheel/prize_wheel.h"
#include "menu/rewards/wheel/prize_wheel_reward.h"
#include "modes/daily/popup_dailly_challenge.h"
#include "online/qx_interface.h"
#include "online/qx_push_more_games.h"
#include "platform/links.h"
#include "screens/form_shop.h"
#include "screens/hero_cell.h"
#include "support/menu_test.h"

namespace {

/// Where the eye sees the widget this moment, motions and all.
Rect DrawnBounds(const Widget& widget) {
    // Widgets scrolled out of view are searched as well, so a field in a scrolled list still has
    // bounds.
    for (const Placement& placed :
         Placement::All(Placement::Moment::Now, Placement::Reach::ScrolledAwayToo)) {
        if (placed.widget == &widget) return placed.Bounds();
    }
    // The failure is recorded without ending the test, and the empty rectangle lets the caller
    // carry on.
    ADD_FAILURE() << widget.Object().name << " is not drawn";
    return {};
}

/// The words that a paragraph sets, run together.
std::string Words(const Paragraph& paragraph) {
    std::string words;
    for (const Paragraph::Piece& piece : paragraph.Pieces()) words += piece.text;
    return words;
}

/// The menu scene, with its clicks counted.
class MenuScene : public MenuTest {
protected:
    MenuScene() {
        // The signal is shared by the forms, so clicks from any of them add up here; a test that
        // is after a single press sets the count to zero just before it.
        FormBase::onSoundClick.Connect(listener, [this] { ++clicks; });
    }

    /// The lucky wheel, opened by a player who can pay for a spin.
    static Q3::MiniGames::PrizeWheel& OpenWheel() {
        // A paid spin takes 1000 coins, so this covers two of them before any winnings.
        VariableSystem::Coins = 2000;
        Menu().formLuckyWheel->Open();
        return *SceneRef<Q3::MiniGames::PrizeWheel>();
    }

    int clicks = 0;
    const Tracked listener;
};

TEST_F(MenuScene, OpeningTheHeroScreenSelectsTheFirstHeroWithItsSound) {
    FormHero& heroes = *Menu().formHero;
    // The source is looked up by its clip before the screen opens, so the search has to reach
    // objects that are not shown yet.
    const auto selectSound = [&] {
        for (const AudioSource* sound : heroes.Object().GetComponentsInChildren<AudioSource>()) {
            if (sound->Clip().Name() == "ui/card_flip") return sound;
        }
        return static_cast<const AudioSource*>(nullptr);
    }();
    ASSERT_NE(selectSound, nullptr);
    heroes.Open();
    // No step runs after Open, so the sound has to start within that call and not on a later
    // frame.
    EXPECT_TRUE(selectSound->IsPlaying());
}

TEST_F(MenuScene, TheCardLessonsFirstStepStaysWhileTheCoverDarkensAndAClearingHoldsIt) {
    TutorialUseCard& lesson = *Menu().formTutorialCards;
    lesson.Open();
    const GameObject& frame = *FindId(lesson.Object(), "rectFrameText");
    const GameObject& cover = *FindId(lesson.Object(), "fadeImage");

    // Starts the darkening of the cover. Two steps later it is still under way, and the frame of
    // the first step has to be visible beside the cover.
    lesson.OnNextGuide();
    Steps(2);
    EXPECT_TRUE(frame.ActiveSelf());
    EXPECT_TRUE(cover.ActiveSelf());

    // Cleared before the darkening ends, the lesson stays on its step.
    lesson.SetFade(false, false);
    // SetFade hides the frame and the cover at once; no step is needed in between.
    EXPECT_FALSE(frame.ActiveSelf());
    EXPECT_FALSE(cover.ActiveSelf());
    // Long enough for the darkening to have run out. If its ending still moved the lesson on, the
    // frame would be back by now.
    Wait(2);
    EXPECT_TRUE(lesson.isOpened);
    EXPECT_FALSE(frame.ActiveSelf());
}

TEST_F(MenuScene, AnEmptyPlaceOfTheBagClicksWhenMergingButNotWhenSplitting) {
    VariableSystem::AddSouls(SoulsID::Soul1, 3);
    Menu().formSoulManager->Open();
    // Only one kind of soul was added, so the tenth place of the bag holds nothing.
    constexpr int kEmpty = 9;
    for (const auto& [bench, heard] :
         {std::pair<SoulBench*, int>{SceneRef<FormMergeSoul>().Get(), 1},
          {SceneRef<FormSplitSouls>().Get(), 0}}) {
        bench->Open();
        // Reset after the bench has opened, so that a click made by the opening is not taken for
        // one of the choice.
        clicks = 0;
        bench->OnClickChooseItem(kEmpty);
        EXPECT_EQ(clicks, heard);
        bench->Close();
    }
}

// A fast merge that both won and lost shows what came of it under no banner of success.
TEST_F(MenuScene, AMixedMergeShowsNoBannerOfSuccess) {
    auto& result = *SceneRef<PopupMergeResult>();
    const auto shown = [&](std::string_view id) {
        return FindId(result.Object(), id)->ActiveSelf();
    };
    // 19 wins and one loss bring up both lists, what was gained and what was lost, while neither
    // banner is right for the whole.
    result.Init(SoulsID::Soul1, {.successes = 19, .failures = 1});
    EXPECT_FALSE(shown("objMergeSuccess"));
    EXPECT_FALSE(shown("objMergeFailed"));
    EXPECT_TRUE(shown("objGained"));
    EXPECT_TRUE(shown("objLost"));
    // With failures left at its default of none, the same popup has to show the banner and take
    // away the list of losses from the Init before.
    result.Init(SoulsID::Soul1, {.successes = 2});
    EXPECT_TRUE(shown("objMergeSuccess"));
    EXPECT_FALSE(shown("objLost"));
}

TEST_F(MenuScene, TheWheelMarksTheSliceWonAndPaysItAMomentLater) {
    using namespace Q3::MiniGames;
    VariableSystem::Coins = 1000;
    Menu().formLuckyWheel->Open();
    PrizeWheel& wheel = *SceneRef<PrizeWheel>();
    constexpr int kCoinSlice = 4;
    // Fixes the outcome of the coming spin, so the test knows which slice to listen to and that
    // its prize is coins.
    wheel.ForceReward(kCoinSlice);
    // A negative number stands for "not marked yet", because 0 is a count that the callback really
    // reports.
    int coinsWhenMarked = -1;
    wheel.Object()
        .GetComponentsInChildren<PrizeWheel_Reward>()
        .at(kCoinSlice)
        ->OnRewarded.Connect(listener, [&] { coinsWhenMarked = VariableSystem::Coins; });
    SceneRef<MiniGame_Controller>()->AllowPayRound();
    // Goes step by step and stops on the very step that marks the slice; a single long Wait would
    // run past the short delay measured below. Ten seconds is the limit if no slice is ever
    // marked.
    for (int step = 0; step < 10 * Time::kStepsPerSecond && coinsWhenMarked < 0; ++step) Steps(1);

    // The price has turned 1000 into 0 and the prize has not been added yet.
    EXPECT_EQ(coinsWhenMarked, 0);
    // Still unpaid 0.08 s after the marking and paid by 0.12 s, so the payment falls between the
    // two.
    Wait(0.08f);
    EXPECT_EQ(VariableSystem::Coins, 0);
    Wait(0.04f);
    EXPECT_GT(VariableSystem::Coins, 0);
}

TEST_F(MenuScene, AWheelWhosePointerStandsAQuarterTurnRoundStopsTheSliceWonUnderIt) {
    using namespace Q3::MiniGames;
    VariableSystem::Coins = 1000;
    Menu().formLuckyWheel->Open();
    PrizeWheel& wheel = *SceneRef<PrizeWheel>();
    // The direction is set before SetupGame, which places the pointer by it: 1 puts it at the
    // right-hand side, level with the centre and turned by 90 degrees.
    wheel.SelectorDirection = 1;
    wheel.SetupGame();
    const GameObject& pointer = *FindId(wheel.Object(), "Selector");
    EXPECT_GT(pointer.localPosition.x, 250);
    EXPECT_NEAR(pointer.localPosition.y, 0, 0.01f);
    EXPECT_FLOAT_EQ(pointer.localRotation, 90);

    constexpr int kSlice = 6;
    wheel.ForceReward(kSlice);
    const auto slices = wheel.Object().GetComponentsInChildren<PrizeWheel_Reward>();
    // Repeat gives values from 0 up to 360, so a negative one can only mean that the callback has
    // not run.
    float pastPointer = -1;
    slices.at(kSlice)->OnRewarded.Connect(listener, [&] {
        // A slice reaches anticlockwise from its own turn, a tenth of the wheel here.
        pastPointer = Repeat(slices.at(kSlice)->Object().Rotation() - 90, 360);
    });
    SceneRef<MiniGame_Controller>()->AllowPayRound();
    for (int step = 0; step < 10 * Time::kStepsPerSecond && pastPointer < 0; ++step) Steps(1);

    EXPECT_GE(pastPointer, 0);
    EXPECT_LT(pastPointer, 36);
}

TEST_F(MenuScene, TheWheelAnnouncesItsSpinsStopsMidSliceOrWithinItsSpreadAndMayMoveItsPegs) {
    using namespace Q3::MiniGames;
    PrizeWheel& wheel = OpenWheel();
    const auto slices = wheel.Object().GetComponentsInChildren<PrizeWheel_Reward>();
    // The angle past a slice's edge at which a peg still holds the pointer. The expected stops
    // below are measured from it.
    const float held = PointerGeometry{296, 60, 5, 241, 7}.WheelMaxAngleForKnot();
    int starts = 0;
    std::optional<int> finished;
    wheel.OnStartSpinning.Connect(listener, [&] { ++starts; });
    wheel.OnFinishSpinning.Connect(listener, [&](int slice) { finished = slice; });
    // Where the wheel stops, past the first edge of the slice won, in degrees; each slice is 36.
    const auto spin = [&](int slice) {
        wheel.ForceReward(slice);
        // Cleared before the spin, since the loop below would otherwise end at once on the slice
        // of the spin before.
        finished.reset();
        SceneRef<MiniGame_Controller>()->AllowPayRound();
        // The start is announced within AllowPayRound, before any step has run.
        EXPECT_EQ(starts, 1);
        while (!finished) Steps(1);
        EXPECT_EQ(finished, slice);
        // Gives the wheel time to roll back off a peg and to be ready for the next spin before its
        // rotation is read.
        Wait(2);
        starts = 0;
        return Repeat(slices.at(slice)->Object().Rotation(), 360);
    };

    wheel.CenterOnElement = true;
    // Half of a 36 degree slice is 18, and the stop is counted from where the peg lets the pointer
    // go.
    EXPECT_NEAR(spin(3), held + 18, 0.01f);
    wheel.CenterOnElement = false;
    // The spread leaves no room: it stops where the peg holds the pointer, and rolls back off it.
    wheel.Elements_Spread = 36 - held;
    EXPECT_LE(spin(7), held + 0.01f);
    // Pegs moved on so far that the next one holds the pointer at a mid-slice stop: it rolls back.
    wheel.Elements_Spread = 0;
    wheel.CenterOnElement = true;
    // Opening the screen lays the wheel out afresh, so the form is closed and opened again after
    // the pegs' offset is set.
    wheel.KnotsOffset = 18 - held;
    Menu().formLuckyWheel->Close();
    Wait(1);
    Menu().formLuckyWheel->Open();
    // More than one degree short of the mid-slice stop shows that the wheel really rolled back.
    EXPECT_LT(spin(5), held + 18 - 1);
}

// A video spin waits as long as the configuration said when the wheel was shown, whatever a later
// reply says.
TEST_F(MenuScene, AVideoSpinWaitsAsTheConfigurationHadItWhenTheWheelWasShown) {
    using namespace Q3::MiniGames;
    // A reference into the configuration that is shared by the whole program, so the assignments
    // below change it for everyone.
    int& minutes = QX_Interface::current->timeSpinWait;
    const int before = std::exchange(minutes, 5);
    Menu().formLuckyWheel->Open();
    Steps(1);
    // Arrives after the wheel has been shown; the wait must not take it up.
    minutes = 9;
    SceneRef<MiniGame_Controller>()->AllowVideoRound();
    Wait(10);
    // Put back before the first assertion that can leave the test, so that a failure does not
    // carry the changed value into other tests.
    minutes = before;
    const GameObject* countdown = FindId(Menu().formLuckyWheel->Object(), "CountTimeText");
    ASSERT_NE(countdown, nullptr);
    // Five minutes less the few seconds already gone reads 04 and something; the later 9 would
    // read 08.
    EXPECT_EQ(countdown->GetComponent<Text>()->GetText().substr(0, 3), "04:");
}

TEST_F(MenuScene, AWheelWithoutAPrizeStepPaysNothingButKeepsTheSpinsWait) {
    using namespace Q3::MiniGames;
    Menu().formLuckyWheel->Open();
    PrizeWheel& wheel = *SceneRef<PrizeWheel>();
    // A negative time switches the prize step off altogether instead of making it immediate.
    wheel.TimeCollectReward = -1;
    const int coins = VariableSystem::Coins;
    SceneRef<MiniGame_Controller>()->AllowRound();
    Wait(10);

    EXPECT_EQ(VariableSystem::Coins, coins);
    // The spin is not counted either, so the count belongs to the prize step, while the time of
    // the next free spin is stored without it.
    EXPECT_EQ(VariableSystem::CountSpinLuckyWheel, 0);
    EXPECT_NE(ObscuredPrefs::GetString("nextspinFreeTIme"), "");
}

TEST_F(MenuScene, AFreeSpinAskedForASliceLandsOnItWithItsContentKeptUprightIfItAsks) {
    using namespace Q3::MiniGames;
    Menu().formLuckyWheel->Open();
    PrizeWheel& wheel = *SceneRef<PrizeWheel>();
    const auto slices = wheel.Object().GetComponentsInChildren<PrizeWheel_Reward>();
    constexpr int kSlice = 3;
    // Set for this slice alone, which leaves its neighbour to show what happens to content that
    // does not ask to stay upright.
    slices.at(kSlice)->RotateContent = true;
    std::optional<int> finished;
    wheel.OnFinishSpinning.Connect(listener, [&](int slice) { finished = slice; });
    // Asks the wheel directly and not through the controller; the stored wait checked at the end
    // shows that this counts as a free spin all the same.
    wheel.StartSpinning(kSlice);
    Wait(1);
    const auto turnOf = [&](int slice) { return FindId(slices.at(slice)->Object(), "Content"); };
    ASSERT_NE(turnOf(kSlice), nullptr);
    EXPECT_NEAR(turnOf(kSlice)->Rotation(), 0, 0.01f);
    // DeltaAngle measures the shorter way round, so a turn of 359.5 counts as half a degree and
    // not as a large one.
    EXPECT_GT(std::abs(DeltaAngle(0, turnOf(kSlice + 1)->Rotation())), 1);
    while (!finished) Steps(1);

    EXPECT_EQ(finished, kSlice);
    EXPECT_NEAR(turnOf(kSlice)->Rotation(), 0, 0.01f);
    Wait(1);
    EXPECT_NE(ObscuredPrefs::GetString("nextspinFreeTIme"), "") << "a free spin";
}

TEST_F(MenuScene, AWheelThatIsNeverReadyAgainPaysItsSpinAndMayBeLeftButSellsNoMoreSpins) {
    using namespace Q3::MiniGames;
    VariableSystem::Coins = 1000;
    Menu().formLuckyWheel->Open();
    // With a negative time the wheel does not get ready for another round after this one.
    SceneRef<PrizeWheel>()->TimeNewRound = -1;
    MiniGame_Controller& controller = *SceneRef<MiniGame_Controller>();
    controller.AllowPayRound();
    Wait(10);

    EXPECT_GT(VariableSystem::CountSpinLuckyWheel, 0);
    // The spin itself has to be over even so, since the screen could not be left otherwise.
    EXPECT_FALSE(controller.IsSpinning());
    const auto button = [&](std::string_view id) {
        return FindId(controller.Object(), id)->GetComponent<Button>()->interactable;
    };
    // Being never ready shuts the paid button only; the free one still takes presses.
    EXPECT_FALSE(button("btnPay"));
    EXPECT_TRUE(button("btnFree"));
    Menu().formLuckyWheel->Close();
    Steps(1);
    EXPECT_FALSE(Menu().formLuckyWheel->isOpened);
}

TEST_F(MenuScene, TheWheelSellsItsFirstSpinOnlyOnceItIsReady) {
    using namespace Q3::MiniGames;
    FormLuckyWheel& screen = *Menu().formLuckyWheel;
    MiniGame_Controller& controller = *SceneRef<MiniGame_Controller>();
    const auto isPayOpen = [&] {
        return FindId(controller.Object(), "btnPay")->GetComponent<Button>()->interactable;
    };
    // The delay is set before the screen opens because the opening starts the countdown. Closing
    // first, with a second to finish, makes the next Open a real one.
    const auto reopen = [&](float seconds) {
        controller.TimeBeforeStartRound = seconds;
        screen.Close();
        Wait(1);
        screen.Open();
        Steps(1);
    };
    screen.Open();
    Steps(1);
    EXPECT_TRUE(isPayOpen());
    // Two seconds of delay: the button is shut one step after opening and open once 2.1 s more
    // have passed.
    reopen(2);
    EXPECT_FALSE(isPayOpen());
    Wait(2.1f);
    EXPECT_TRUE(isPayOpen());
    // A negative delay means that the round does not start by itself; five seconds are well beyond
    // the delay tried before.
    reopen(-1);
    Wait(5);
    EXPECT_FALSE(isPayOpen());
}

TEST_F(MenuScene, ASliceThatEndsTheGameLeavesNoFreeOrPaidSpinUntilTheGameIsReset) {
    using namespace Q3::MiniGames;
    VariableSystem::Coins = 1000;
    Menu().formLuckyWheel->Open();
    PrizeWheel& wheel = *SceneRef<PrizeWheel>();
    MiniGame_Controller& controller = *SceneRef<MiniGame_Controller>();
    constexpr int kSlice = 4;
    // Set on the slice that the next spin is forced to land on, so the game ends with that spin.
    wheel.Object().GetComponentsInChildren<PrizeWheel_Reward>().at(kSlice)->EndGame = true;
    int starts = 0;
    wheel.OnStartSpinning.Connect(listener, [&] { ++starts; });
    const auto isPayOpen = [&] {
        return FindId(controller.Object(), "btnPay")->GetComponent<Button>()->interactable;
    };
    wheel.ForceReward(kSlice);
    controller.AllowPayRound();
    Wait(10);

    EXPECT_FALSE(controller.IsSpinning());
    EXPECT_FALSE(isPayOpen());
    // Refused because the game has ended: the count of 1 comes from the paid spin alone.
    wheel.StartSpinning();
    EXPECT_EQ(starts, 1);
    // Opens the paid button at once and lets the wheel be spun directly again.
    controller.ResetGame();
    EXPECT_TRUE(isPayOpen());
    wheel.StartSpinning();
    EXPECT_EQ(starts, 2);
}

TEST_F(MenuScene, BackInTheForegroundTheWheelTurnsBackToItsStartUnlessItIsSpinning) {
    using namespace Q3::MiniGames;
    // A fixed slice makes the wheel rest at an angle other than zero, without which turning back
    // to the start could not be told from staying put.
    OpenWheel().ForceReward(4);
    MiniGame_Controller& controller = *SceneRef<MiniGame_Controller>();
    const GameObject& turning = *FindId(Menu().formLuckyWheel->Object(), "Wheel");
    controller.AllowPayRound();
    Wait(1);
    // A return to the foreground in the middle of a spin must leave the turning alone.
    World::Current().NotifyPause(false);
    EXPECT_NE(turning.localRotation, 0) << "spinning";
    Wait(9);
    EXPECT_NE(turning.localRotation, 0);
    // The same return, now with the wheel at rest, puts it back to zero without waiting for a
    // step.
    World::Current().NotifyPause(true);
    World::Current().NotifyPause(false);
    EXPECT_EQ(turning.localRotation, 0);
}

TEST_F(MenuScene, AWheelLeftToStartItsGameLaterRefusesFreeSpinsUntilThen) {
    using namespace Q3::MiniGames;
    MiniGame_Controller& controller = *SceneRef<MiniGame_Controller>();
    PrizeWheel& wheel = *SceneRef<PrizeWheel>();
    int starts = 0;
    wheel.OnStartSpinning.Connect(listener, [&] { ++starts; });
    int layouts = 0;
    wheel.OnStart.Connect(listener, [&] { ++layouts; });
    // Has to be set before the screen opens, since the game would otherwise start with it.
    controller.StartGameOnEnable = false;
    Menu().formLuckyWheel->Open();
    Steps(1);
    // Without a game the spin is dropped silently: neither a start nor a layout is announced.
    wheel.StartSpinning();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(layouts, 0);
    // Lays the wheel out, which is announced once, and from here on free spins are taken.
    controller.StartGame();
    EXPECT_EQ(layouts, 1);
    wheel.StartSpinning();
    EXPECT_EQ(starts, 1);
    // Lets the spin come to its end, so that the screen can be closed below.
    Wait(10);

    // A wheel that lays itself out when shown does so without its game.
    wheel.SetupGameOnEnable = true;
    Menu().formLuckyWheel->Close();
    Wait(1);
    Menu().formLuckyWheel->Open();
    Steps(1);
    // The second layout comes from the opening alone; StartGameOnEnable is still off and StartGame
    // was not called again.
    EXPECT_EQ(layouts, 2);
}

TEST_F(MenuScene, APointerThatGoesRoundTheStillWheelStopsOverTheSliceWonOnTheRimOrAtTheCentre) {
    using namespace Q3::MiniGames;
    PrizeWheel& wheel = OpenWheel();
    const GameObject& turning = *FindId(wheel.Object(), "Wheel");
    const GameObject& pointer = *FindId(wheel.Object(), "Selector");
    const auto slices = wheel.Object().GetComponentsInChildren<PrizeWheel_Reward>();
    wheel.RotateSelector = true;
    // How far the slice won reaches past the pointer's direction, from the pointer's own place.
    std::optional<int> finished;
    wheel.OnFinishSpinning.Connect(listener, [&](int won) { finished = won; });
    // The direction comes as a function because it must be read after the pointer has stopped, not
    // when the spin is asked for.
    const auto spin = [&](int slice, const auto& direction) {
        finished.reset();
        wheel.ForceReward(slice);
        SceneRef<MiniGame_Controller>()->AllowPayRound();
        Wait(1);
        // A second into the spin the wheel itself has not moved, so it is the pointer that goes
        // round.
        EXPECT_EQ(turning.localRotation, 0);
        while (!finished) Steps(1);
        Wait(2);
        return Repeat(slices.at(slice)->Object().Rotation() - direction(), 360);
    };
    const float onRim = spin(6, [&] {
        // Turns the place on the rim into a clockwise angle from the top, with y growing
        // downwards: (0, -r) gives 0 and (r, 0) gives 90.
        return glm::degrees(std::atan2(pointer.localPosition.x, -pointer.localPosition.y));
    });
    EXPECT_GE(onRim, 0);
    EXPECT_LT(onRim, 36);

    wheel.AnchorSelectorToCenter = true;
    // Needed for the anchor to take effect, after which the pointer's place is the centre itself
    // and tells nothing about where it points.
    wheel.SetupGame();
    EXPECT_EQ(pointer.localPosition, Vec2(0, 0));
    // The angle has to come from the rotation now. At the centre a rotation of 180 counts as
    // pointing to the top, so a rotation of 200 stands for 20 degrees.
    const float atCentre = spin(2, [&] { return pointer.localRotation - 180; });
    EXPECT_GE(atCentre, 0);
    EXPECT_LT(atCentre, 36);
}

TEST_F(MenuScene, TheTabsOfTheHeroListAndTheSoulBagRestInGrey) {
    constexpr Color kResting = Color::Bytes(186, 186, 186, 255);
    Menu().formSoulManager->Open();
    const auto soulTabs = Menu().formSoulManager->Object().GetComponentsInChildren<ItemTab>();
    ASSERT_EQ(soulTabs.size(), 4u);
    // The first tab is the chosen one when the bag opens and has ink letters; the other three rest
    // in grey.
    EXPECT_EQ(soulTabs[0]->Object().GetComponentInChildren<Text>()->color, Colors::kInk);
    for (std::size_t i = 1; i < soulTabs.size(); ++i) {
        EXPECT_EQ(soulTabs[i]->Object().GetComponentInChildren<Text>()->color, kResting) << i;
    }

    Menu().formHero->Open();
    const ScrollList& filters = *Menu()
                                     .formHero->Object()
                                     .GetComponentInChildren<HeroList>()
                                     ->Object()
                                     .GetComponentInChildren<ScrollList>();
    const auto labels = filters.Object().GetComponentsInChildren<Text>();
    // Checked before the labels are indexed. The first filter is chosen on opening, so the second
    // is one at rest.
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels[0]->color, Colors::kInk);
    EXPECT_EQ(labels[1]->color, kResting);
}

TEST_F(MenuScene, ASetBonusIsGreyWithItsIconsUntilThreeOfItsCardsAreWorn) {
    constexpr Color kInactive{0.36f, 0.36f, 0.36f, 1};
    Menu().formHero->Open();
    PopupInforItem& popup = *Menu().popupInfoCard;
    // Two cards are one short of the set and leave its values grey; the third turns them white.
    for (const auto& [worn, shade] : {std::pair{2, kInactive}, {3, Colors::kWhite}}) {
        // Emptied on each pass, so that the second one counts three cards and not five.
        VariableSystem::LstItem.clear();
        for (int i = 0; i < worn; ++i) {
            auto card =
                std::make_shared<ItemProgress>(ItemProgress{.StarType = StarType::ThreeStars});
            VariableSystem::AddItem(card);
            ASSERT_TRUE(Cards::Equip(*card, Hero(0)));
        }
        popup.Init(VariableSystem::LstItem.front());
        // The row of the two values, each beside the icon that names it.
        const GameObject* bonus = popup.Object().Find("setValues");
        ASSERT_NE(bonus, nullptr);
        const auto icons = bonus->GetComponentsInChildren<Image>();
        const auto values = bonus->GetComponentsInChildren<Text>();
        ASSERT_EQ(icons.size(), 2u);
        ASSERT_EQ(values.size(), 2u);
        // The icons have to follow the bonus as well as the texts, so both are held against the
        // same shade.
        for (const Image* icon : icons) EXPECT_EQ(icon->color, shade) << worn;
        for (const Text* value : values) EXPECT_EQ(value->color, shade) << worn;
        popup.Close();
    }
}

TEST_F(MenuScene, TheHubsSpareButtonsOpenTheShopOnTheirTabAndTheChallenge) {
    FormMenu& hub = *Menu().formMenu;
    const GameObject* chests = FindId(Menu().formShop->Object(), "objListChest");
    ASSERT_NE(chests, nullptr);
    // The shop is not closed between the two, so the second call has to switch the tab of a shop
    // that is already open.
    for (const auto& [tab, showsChests] : {std::pair{0, false}, {FormShop::kChestTab, true}}) {
        hub.OnClickOpenShopOnTab(tab);
        EXPECT_TRUE(Menu().formShop->isOpened) << tab;
        EXPECT_EQ(chests->ActiveSelf(), showsChests) << tab;
    }
    hub.OnClickRaiboss2();
    EXPECT_TRUE(Menu().popupDaillyChallenge->isOpened);
    // One for each of the two shop openings and one for the challenge.
    EXPECT_EQ(clicks, 3);

    auto* second = const_cast<GameObject*>(FindId(hub.Object(), "objBtnDailyChallenge2"));
    ASSERT_NE(second, nullptr);
    // Shown by hand first, so that the check below has something to hide and cannot pass on a
    // button that was hidden already.
    second->SetActive(true);
    hub.OnCheckShowDailyChangllenge();
    EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(MenuScene, TheCrossPromotionButtonStaysHiddenAndOpensTheGameItShowsWithoutAClick) {
    FormMenu& hub = *Menu().formMenu;
    auto* button = const_cast<GameObject*>(FindId(hub.Object(), "objMoregames"));
    EXPECT_FALSE(button->ActiveSelf());
    button->SetActive(true);
    std::vector<std::string> opened;
    // Takes the place of the real opener, so the address is noted down and no browser is involved.
    Links::SetOpener([&](const std::string& url) { opened.push_back(url); });
    QX_PushMoreGames::current->listedGames = {
        {.link = "https://example.com/other", .name = "Other"}};
    // Picks among the listed games; with a single one in the list the pick is certain.
    hub.RandomMoregames();
    Steps(1);
    // Two handlers whose names differ only in the case of one letter: this one makes no click and
    // the next one does. Only one link is opened by the pair.
    hub.OnClickMoregames();
    EXPECT_EQ(clicks, 0);
    hub.OnClickMoreGames();
    EXPECT_EQ(clicks, 1);
    // The opener refers to a local vector and is shared by the program, so it is taken off before
    // the test returns; the list of games is emptied for the same reason.
    Links::SetOpener({});
    QX_PushMoreGames::current->listedGames.clear();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/other"});
}

TEST_F(MenuScene, CancellingARenamePutsTheStoredNameBackHidesItsConfirmationAndItIsPricedFree) {
    // Stored before the popup opens. This is the name that a cancelled change has to bring back.
    ObscuredPrefs::SetString(KeyData::keyNamePlayer, "Mai");
    PopupChangeInforUser& profile = *Menu().formPopupChangeInforUser;
    profile.Open();
    auto* confirmation = const_cast<GameObject*>(FindId(profile.Object(), "objPopupChangeName"));
    ASSERT_NE(confirmation, nullptr);
    EXPECT_FALSE(confirmation->ActiveSelf());
    // Brought up directly, without a rename being confirmed, so that the cancelling has something
    // to close.
    confirmation->SetActive(true);
    Text& price = *FindId(profile.Object(), "txtCoinPvpNeedChange")->GetComponent<Text>();
    EXPECT_EQ(price.GetText(), LocalizationManager::GetLocalizedValue("Free"));
    TextInput& field = *FindId(profile.Object(), "ipFieldName")->GetComponent<TextInput>();
    field.SetText("Linh");
    // Leaves out the clicks of the opening, so that the one expected below belongs to the
    // cancelling.
    clicks = 0;
    profile.OnCancelChangeName();
    EXPECT_EQ(field.GetText(), "Mai");
    EXPECT_FALSE(confirmation->ActiveSelf());
    EXPECT_EQ(clicks, 1);
    // Cancelling shuts the question only; the profile around it stays.
    EXPECT_TRUE(profile.isOpened);
}

TEST_F(MenuScene, EveryRefusedRenamePutsTheStoredNameBackAsItsOwnWarningEnds) {
    ObscuredPrefs::SetString(KeyData::keyNamePlayer, "Mai");
    PopupChangeInforUser& profile = *Menu().formPopupChangeInforUser;
    profile.Open();
    TextInput& field = *FindId(profile.Object(), "ipFieldName")->GetComponent<TextInput>();
    field.SetText("Mai!");
    // Pressed at 0 s and again at 1 s, while the first warning is still up. At 1.6 s the first has
    // ended and "Mai" is back; at 2.6 s the second has ended and replaces "Linh" as well.
    Press(profile.Object(), "OnCheckEditName");
    Wait(1);
    Press(profile.Object(), "OnCheckEditName");
    Wait(0.6f);
    EXPECT_EQ(field.GetText(), "Mai");
    // Typed once the first warning has let go; the second one's end still puts the name back.
    field.SetText("Linh");
    Wait(1);
    EXPECT_EQ(field.GetText(), "Mai");
}

TEST_F(MenuScene, TheFirstNamePopUpReopensWithItsWarningUntilTheWarningsTimeIsUp) {
    auto& popup = *SceneRef<PopupCreateName>();
    popup.Open();
    const GameObject& warning = *FindId(popup.Object(), "txtWarning");
    EXPECT_FALSE(warning.ActiveSelf());
    // An empty name is refused, which brings the warning up.
    FindId(popup.Object(), "inputName")->GetComponent<TextInput>()->SetText("");
    Press(popup.Object(), "OnClickCreateName");
    // Closed while the warning is showing, so the reopening half a second later finds it
    // unfinished.
    popup.Close();
    Wait(0.5f);
    popup.Open();
    Steps(1);
    EXPECT_TRUE(warning.ActiveSelf());
    // Some 2.1 s have now passed since the refusal, and the warning has to be gone without another
    // press.
    Wait(1.6f);
    EXPECT_FALSE(warning.ActiveSelf());
}

TEST_F(MenuScene, ARefusedNameLeavesItsFieldStandingWhereItIs) {
    ObscuredPrefs::SetString(KeyData::keyNamePlayer, "Mai");
    struct Case {
        FormBase* popup;
        std::string_view field, refused, confirm;
    };
    // Each popup comes with its own field, a name that it refuses and the handler that confirms
    // it. The popups are of different classes and are handled through FormBase.
    for (const auto& [popup, fieldId, refused, confirm] :
         {Case{Menu().formPopupChangeInforUser.Get(), "ipFieldName", "Mai!", "OnCheckEditName"},
          Case{SceneRef<PopupCreateName>().Get(), "inputName", "", "OnClickCreateName"}}) {
        popup->Open();
        // Lets the opening motion finish; the place noted below would otherwise belong to a field
        // still on its way.
        Wait(1);
        TextInput& field = *FindId(popup->Object(), fieldId)->GetComponent<TextInput>();
        field.SetText(refused);
        const Vec2 place = DrawnBounds(field).Min();
        Press(popup->Object(), confirm);
        float farthest = 0;
        // Looks at every step of half a second, because a field that shakes may well be back in
        // its place by the end.
        for (int step = 0; step < Time::kStepsPerSecond / 2; ++step) {
            Steps(1);
            farthest = std::max(farthest, glm::distance(DrawnBounds(field).Min(), place));
        }
        // Not the smallest movement is allowed, so the comparison is exact.
        EXPECT_EQ(farthest, 0) << fieldId;
        popup->Close();
        Wait(1);
    }
}

TEST_F(MenuScene, TheAvatarPickerOffersTheOwnedHeroesFacesAndNothingMore) {
    PopupSelectAvatar& picker = *SceneRef<PopupSelectAvatar>();
    picker.Open();
    // Asks for objects that do not exist under the picker at all, which is stricter than finding
    // them hidden.
    EXPECT_TRUE(picker.Object().GetComponentsInChildren<Figure>().empty());
    EXPECT_EQ(FindId(picker.Object(), "objSlots"), nullptr);
}

TEST_F(MenuScene, APickedCountryTakesTheHighlightFromTheOneBefore) {
    // The start of a climb to the top of the scene, from where the search reaches the picker
    // wherever it hangs.
    const GameObject* root = &Menu().formMenu->Object();
    while (root->Parent()) root = root->Parent();
    auto* picker = root->GetComponentInChildren<PopupSelectNational>();
    ASSERT_NE(picker, nullptr);
    picker->Open();
    const auto cells = picker->Object().GetComponentsInChildren<ItemFlagNational>();
    ASSERT_GE(cells.size(), 3u);
    const auto highlighted = [&](int country) {
        return FindId(cells.at(country)->Object(), "objSelected")->ActiveSelf();
    };
    cells[1]->OnSelect();
    cells[2]->OnSelect();
    // The call comes late, after the second country has taken over. It must not disturb the new
    // highlight.
    cells[1]->Deselected();
    EXPECT_FALSE(highlighted(1));
    EXPECT_TRUE(highlighted(2));
}

TEST_F(MenuScene, TheBagGrowsToItsSlotsRefillsOnACardsChangeAndAHiddenCellOpensNothing) {
    VariableSystem::LstItem.clear();
    auto card = std::make_shared<ItemProgress>(ItemProgress{.StarType = StarType::ThreeStars});
    VariableSystem::AddItem(card);
    Menu().formHero->Open();
    Menu().formHero->OnShowTab(FormHero::kTabCards);
    Steps(1);
    Inventory& bag = *Menu().formInventory;
    // Collected anew on each call, because the bag adds cells while the test runs and an older
    // list would miss them.
    const auto cells = [&] { return bag.Object().GetComponentsInChildren<InventorySlot>(); };
    const std::size_t before = cells().size();
    EXPECT_EQ(std::ssize(cells()), VariableSystem::SlotIventory.Get());
    VariableSystem::AddSlot(3);
    // The three slots just bought get their cells here; AddSlot alone changes only the player's
    // number.
    bag.ShowSlotInvetory();
    EXPECT_EQ(cells().size(), before + 3);

    InventorySlot& first = *cells().front();
    const GameObject& worn = *FindId(first.Object(), "objEquipped");
    EXPECT_FALSE(worn.ActiveSelf());
    // Changed on the card itself, without telling the bag, so the mark can only appear through the
    // signal sent next.
    card->IsEquipped = true;
    bag.onItemChangedCallback.Emit();
    EXPECT_TRUE(worn.ActiveSelf());

    // Switches the cell off. It loses its mark, and a card given to it in this state does not open
    // when clicked.
    first.OnChangeSttItem(false);
    EXPECT_FALSE(worn.ActiveSelf());
    first.AddItem(card);
    first.OnClickShowItem();
    EXPECT_FALSE(Menu().popupInfoCard->isOpened);
    // Switched on again, the cell needs its card given anew before a click opens it.
    first.OnChangeSttItem(true);
    first.AddItem(card);
    first.OnClickShowItem();
    EXPECT_TRUE(Menu().popupInfoCard->isOpened);
}

TEST_F(MenuScene, TheHubIsNotShownAgainWhenTheCoverLifts) {
    Wait(1.85f);
    // This is the moment the cover has lifted. If the hub were shown a second time, its entrance
    // from the top would be running now.
    EXPECT_FALSE(Motion::IsPlaying(Menu().formMenu->Object(), "from-top"));
}

TEST_F(MenuScene, LeavingTheCardsPageBringsTheHubUpToDate) {
    Menu().formHero->Open();
    Menu().formHero->OnShowTab(FormHero::kTabCards);
    // Written while the cards page covers the hub, and nothing tells the hub of it; only a refresh
    // on leaving the page can bring the name up.
    ObscuredPrefs::SetString(KeyData::keyNamePlayer, "Mai");
    Menu().formHero->OnShowTab(FormHero::kTabInfo);
    EXPECT_FALSE(Menu().formInventory->isOpened);
    EXPECT_EQ(FindId(Menu().formMenu->Object(), "txtName")->GetComponent<Text>()->GetText(), "Mai");
}

TEST_F(MenuScene, TheBagSortsByTheCardsOwnNamesInEveryLanguage) {
    LocalizationManager::ChooseLanguage(LanguageChoose::Japanese);
    VariableSystem::LstItem.clear();
    // In Japanese the first comes first, by its English name the second.
    VariableSystem::AddItem(
        std::make_shared<ItemProgress>(ItemProgress{.ID = 3, .Name = "Fair Wind"}));
    VariableSystem::AddItem(
        std::make_shared<ItemProgress>(ItemProgress{.ID = 4, .Name = "Black Sails"}));
    Menu().formHero->Open();
    Menu().formHero->OnShowTab(FormHero::kTabCards);
    Inventory& bag = *Menu().formInventory;
    DropDown& sort = *FindId(bag.Object(), "dropDown")->GetComponent<DropDown>();
    sort.SetValue(1);
    // Going by way of 1 makes this a real change of value, whatever the drop-down stood on before.
    sort.SetValue(0);
    bag.Object().GetComponentsInChildren<InventorySlot>().front()->OnClickShowItem();
    Text& name = *FindId(Menu().popupInfoCard->Object(), "txtNameItem")->GetComponent<Text>();
    // The card that comes first by its English name leads although the menu is in Japanese; the
    // popup still shows the translated name.
    EXPECT_EQ(name.GetText(), TrName("Black Sails"));
    // The language is shared by the program, so it is set back for the tests that follow.
    LocalizationManager::ChooseLanguage(LanguageChoose::English);
}

TEST_F(MenuScene, TheCardStaysInViewBeneathItsSalesQuestion) {
    VariableSystem::LstItem.clear();
    VariableSystem::AddItem(
        std::make_shared<ItemProgress>(ItemProgress{.ID = 3, .Name = "Fair Wind"}));
    Menu().formHero->Open();
    PopupInforItem& card = *Menu().popupInfoCard;
    card.Init(VariableSystem::LstItem.front());
    Menu().popupVerifyItem->Init(VariableSystem::LstItem.front(), true);
    // Active in the hierarchy means that the card's popup and all its parents are still shown
    // while the question lies over it.
    EXPECT_TRUE(FindId(card.Object(), "txtNameItem")->ActiveInHierarchy());
}

TEST_F(MenuScene, ACellTakesItsCardOutOfTheBagsListButNotOutOfThePlayers) {
    VariableSystem::LstItem.clear();
    // Only the first card is worn, so the mark on the first cell tells which of the two cards it
    // holds.
    auto worn = std::make_shared<ItemProgress>(ItemProgress{.ID = 3, .IsEquipped = true});
    VariableSystem::AddItem(worn);
    VariableSystem::AddItem(std::make_shared<ItemProgress>(ItemProgress{.ID = 4}));
    Menu().formHero->Open();
    Menu().formHero->OnShowTab(FormHero::kTabCards);
    Inventory& bag = *Menu().formInventory;
    InventorySlot& first = *bag.Object().GetComponentsInChildren<InventorySlot>().front();
    first.RemoveItemFromInventory();
    bag.UpdateUI();
    // The second card, which is not worn, has moved up into the first cell, while the player still
    // owns both.
    EXPECT_FALSE(FindId(first.Object(), "objEquipped")->ActiveSelf());
    EXPECT_EQ(VariableSystem::LstItem.size(), 2u);
    // Selling nothing makes the bag take up the player's list again, and the worn card returns to
    // its place.
    bag.SellItem(std::vector<CardPtr>{});
    EXPECT_TRUE(FindId(first.Object(), "objEquipped")->ActiveSelf());
}

TEST_F(MenuScene, ACellOfTheBagShowsTheCardsPictureForACell) {
    auto& row = const_cast<Item&>(ListItem::GetItemConfig(3));
    const std::string big = row.SprItem;
    // Card 3 borrows the picture of card 4 for its cells, so a cell that used the large picture of
    // its own card would be told apart.
    row.SprItemSmall = ListItem::GetIconBig(4);
    VariableSystem::LstItem.clear();
    VariableSystem::AddItem(std::make_shared<ItemProgress>(ItemProgress{.ID = 3}));
    Menu().formHero->Open();
    Menu().formHero->OnShowTab(FormHero::kTabCards);
    const GameObject& cell =
        Menu().formInventory->Object().GetComponentsInChildren<InventorySlot>().front()->Object();
    row.SprItemSmall = big;
    EXPECT_EQ(FindId(cell, "imgIconCard")->GetComponent<Image>()->Sprite().Name(),
              ListItem::GetIconBig(4));
}

TEST_F(MenuScene, ACardSlotGivenTheCardItHoldsPutsItOnAgain) {
    VariableSystem::LstItem.clear();
    auto card = std::make_shared<ItemProgress>(ItemProgress{.ID = 3});
    VariableSystem::AddItem(card);
    Menu().formHero->Open();
    EquipSlot& slot = *Menu().formHero->Object().GetComponentsInChildren<EquipSlot>().front();
    int equipped = 0;
    const bool verbose = Log::IsVerbose();
    // The message that is counted below is written only when the log is verbose; the former
    // setting is kept and put back.
    Log::SetVerbose(true);
    // The comparison adds 1 for a matching line and 0 for any other.
    Log::Redirect([&](Log::Level, std::string_view line) { equipped += line == "OnEquipped "; });
    slot.Equip(card);
    slot.Equip(card);
    // The redirection refers to a local counter, so it ends before the test returns.
    Log::Redirect({});
    Log::SetVerbose(verbose);
    // One message for each call: a slot does not skip a card that it holds already.
    EXPECT_EQ(equipped, 2);
}

TEST_F(MenuScene, TheLightBehindOpenedCardsKeepsItsColourWhateverTheirStars) {
    PopupOpenChest& show = *Menu().formOpenChest;
    const Image& light = *FindId(show.Object(), "objLight")->GetComponent<Image>();
    const DataChests& chest = DataChests::All().front();
    std::vector<Color> colours;
    for (const StarType stars : {StarType::OneStar, StarType::FiveStars}) {
        // A single card is shown first with one star and then with five; closing in between lets
        // each showing begin anew.
        show.Init(ItemProgress{.ID = 3, .StarType = stars}, chest);
        colours.push_back(light.color);
        show.Close();
        Wait(1);
    }
    std::vector<CardPtr> ten;
    for (int i = 0; i < 10; ++i) {
        // Nine cards have one star and the tenth has five, so a light that followed the best card
        // would change its colour here.
        ten.push_back(std::make_shared<ItemProgress>(
            ItemProgress{.ID = 3, .StarType = i == 9 ? StarType::FiveStars : StarType::OneStar}));
    }
    show.Init(ten, chest);
    colours.push_back(light.color);
    // The three colours are compared with the first of them, so the test does not depend on which
    // colour the light has.
    EXPECT_EQ(colours, std::vector<Color>(3, colours.front()));
}

TEST_F(MenuScene, TheQuestScreenShowsAFigureOfItsOwnWhicheverHeroThePlayerChose) {
    FormQuest& quests = *Menu().formQuest;
    const Figure& figure = *quests.Object().GetComponentInChildren<Figure>();
    // With the same character in both rows, equal looks would prove nothing.
    ASSERT_NE(DataCache::arrCharData.at(0)->charId, DataCache::arrCharData.at(3)->charId);
    std::vector<const void*> looks;
    for (const int chosen : {0, 3}) {
        VariableSystem::IDSelected = chosen;
        quests.Open();
        Steps(1);
        // Only the address is kept, to ask later whether it is the same look.
        looks.push_back(&figure.CurrentLook());
        quests.Close();
        Wait(1);
    }
    EXPECT_EQ(looks.front(), looks.back());
}

/// The menu scene as it starts.
class MenuStart : public DataTest {};

/// Notes how far the menu's start has come when the hub is first shown.
class HubShownProbe : public Component {
public:
    void OnEnable() override {
        // Exchange returns the former value, so the notes are taken the first time and later
        // showings leave them as they are.
        if (std::exchange(seen, true)) return;
        gameMode = VariableSystem::gameMode;
        heroes = DataCache::arrCharData.size();
        opponents = DataCache::lstEnemyData.size();
        levels = DataCache::arrLevelData.size();
        autoOpenDaily = ObscuredPrefs::GetInt(KeyData::keyAutoOpenDaily);
    }

    // Has to be checked before the other fields, since several of them start out with the very
    // values that the test expects.
    bool seen = false;
    GameMode gameMode = GameMode::Story;
    size_t heroes = 0;
    size_t opponents = 0;
    size_t levels = 0;
    int autoOpenDaily = 0;
};

TEST_F(MenuStart, TheHubOpensOnceThePlayerIsLoadedAndBeforeTheTablesAndTheNewDay) {
    ObscuredPrefs::SetInt(KeyData::keyTutorialInGame, 1);
    // Yesterday's start opened the login gift; no day has been reset yet.
    ObscuredPrefs::SetInt(KeyData::keyAutoOpenDaily, 1);
    // A mode other than Story, so that finding Story later proves that the player's state was
    // loaded in between.
    VariableSystem::gameMode = GameMode::Pvp;
    // As at the first start of the game.
    DataCache::arrCharData.clear();
    DataCache::lstEnemyData.clear();
    DataCache::arrLevelData.clear();
    Scenes::LoadNow("menu");
    // Added after the load but before the first step, in which the hub is shown; one step later
    // the probe would miss it.
    const auto& probe = Menu().formMenu->Object().AddComponent<HubShownProbe>();
    Steps(1);

    ASSERT_TRUE(probe.seen);
    EXPECT_EQ(probe.gameMode, GameMode::Story) << "the player's state is loaded first";
    EXPECT_EQ(probe.heroes, 0u);
    EXPECT_EQ(probe.opponents, 0u);
    EXPECT_EQ(probe.levels, 0u);
    EXPECT_EQ(probe.autoOpenDaily, 1) << "the new day is reset after the hub";
    // The tables are filled within the same step, though after the hub was shown.
    EXPECT_FALSE(DataCache::arrCharData.empty());
    EXPECT_FALSE(DataCache::lstEnemyData.empty());
    EXPECT_FALSE(DataCache::arrLevelData.empty());
    // The reset of the day turns the 1 that the probe saw into 0.
    EXPECT_EQ(ObscuredPrefs::GetInt(KeyData::keyAutoOpenDaily), 0);
}

TEST_F(MenuStart, TheHeroScreenIsOpenedAndShutOnceAndForgetsTheFirstChoice) {
    ObscuredPrefs::SetInt(KeyData::keyTutorialInGame, 1);
    VariableSystem::IdHeroSelectFirstGame = 2;
    int clicks = 0;
    const Tracked listener;
    // Connected before the scene loads, because the clicks to be counted are made while the menu
    // starts.
    FormBase::onSoundClick.Connect(listener, [&] { ++clicks; });
    Scenes::LoadNow("menu");
    Steps(1);
    EXPECT_EQ(VariableSystem::IdHeroSelectFirstGame.Get(), 0);
    EXPECT_FALSE(Menu().formHero->isOpened);
    // Only the closing clicks.
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuStart, TheFirstRunFightsTheTrainingOpponentAsItsOwnCharacterBehindTheCover) {
    VariableSystem::enemySelected = nullptr;
    // The tutorial key is not set here, which is what makes this start a first run.
    Scenes::LoadNow("menu");
    Steps(1);
    // The training record names another character: the first fight's opponent stays the same.
    auto training = std::make_shared<EnemyData>(*DataCache::lstEnemyData.at(6));
    training->charId = CharacterID::LuffyNormal;
    // A changed copy takes the place of the record, so whoever still holds the old one sees no
    // difference.
    DataCache::lstEnemyData.at(6) = training;
    auto& cover = const_cast<GameObject&>(*FindId(World::Root(), "objLoadingStartGame"));
    // Hidden by hand, so that finding it active later shows that the first run brought it back.
    cover.SetActive(false);
    Wait(1.85f);

    EXPECT_TRUE(VariableSystem::IsTutorialIngame);
    // The character is fixed for the first fight, while the record is the very one put in above,
    // compared by its pointer.
    EXPECT_EQ(VariableSystem::charEnemySelected, CharacterID::SasukeShippuden);
    EXPECT_EQ(DataCache::enemyDataSelected, training);
    EXPECT_EQ(VariableSystem::enemySelected, nullptr) << "the story's opponent is not touched";
    EXPECT_TRUE(cover.ActiveSelf());
    EXPECT_TRUE(Menu().formVS->isOpened);
    EXPECT_FALSE(Menu().formDailyGift->isOpened);
    // The lesson is for the fight that this test never plays, not for the next test's.
    VariableSystem::IsTutorialIngame = false;
}

TEST_F(MenuStart, AStoryHeroIsEarnedByTheWinNotByTheMenuLoading) {
    ObscuredPrefs::SetInt(KeyData::keyTutorialInGame, 1);
    VariableSystem::LevelMax = 6;
    CharacterData& luffy = *DataExtenstions::GetCharData(CharacterID::LuffyNormal);
    // Makes sure that the hero is one earned by a level; the test would say nothing about any
    // other.
    ASSERT_NE(DataExtenstions::GetLevelUnlockHeroes(luffy.charId), 0);
    luffy.isUnlock = false;
    // The lock has to be saved, because the start of the menu reads the characters from storage.
    DataCache::SaveDataChar();
    Scenes::LoadNow("menu");
    Steps(1);
    // Looked up afresh and not read through the reference that was taken before the scene loaded.
    EXPECT_FALSE(DataExtenstions::GetCharData(CharacterID::LuffyNormal)->isUnlock);
}

}  // namespace

TEST_F(MenuScene, AHeroGivenForAnotherHeroIsOfferedFreeAtNoPriceAndForItsCoinsOtherwise) {
    constexpr int kRow = 3;
    FormHero& heroes = *Menu().formHero;
    heroes.Open();
    Text& price = *FindId(heroes.Object(), "txtCoinUnlock")->GetComponent<Text>();
    CharacterData& hero = *DataCache::arrCharData.at(kRow);
    ASSERT_FALSE(hero.isUnlock);
    hero.typeUnlock = TypeUnlock::Hero;
    // For this kind of unlock a price of 0 reads as a word; any other price is written with a dot
    // between the thousands.
    for (const auto& [coins, shown] : {std::pair{0, "Free"}, std::pair{12500, "12.500"}}) {
        hero.coinUnlock = coins;
        heroes.SetInfor(kRow);
        EXPECT_EQ(price.GetText(), shown) << coins;
    }
    hero.typeUnlock = TypeUnlock::Coin;
    hero.coinUnlock = 0;
    heroes.SetInfor(kRow);
    // The same 0 on a hero sold for coins stays a number.
    EXPECT_EQ(price.GetText(), "0");
}

TEST_F(MenuScene, TheHeroHoversOnItsStageAndALevelUpChargesItsKiForAMoment) {
    VariableSystem::Coins = 1000;
    // Marks the upgrade lesson as done, so that it does not step in.
    ObscuredPrefs::SetInt(KeyData::keyTutorialUpgrade, 1);
    FormHero& heroes = *Menu().formHero;
    heroes.Open();
    const Figure& hero = *FindId(heroes.Object(), "figure")->GetComponent<Figure>();
    EXPECT_EQ(hero.CurrentClip(), "idle_air");
    const Button& upgrade = *FindId(heroes.Object(), "objBtnUpgrade")->GetComponent<Button>();
    // Raises what the button is wired to, so the wiring is tested together with the handler. The
    // clip has to change within this call.
    upgrade.Events().front()->Raise();
    EXPECT_EQ(hero.CurrentClip(), "gong_ki");
    const AudioSource& charge =
        *FindId(heroes.Object(), "objCharge")->GetComponentInChildren<AudioSource>();
    EXPECT_TRUE(charge.IsPlaying());
    // The sound repeats, so it would not end by itself; the stage has to stop it when the charge
    // is over.
    EXPECT_TRUE(charge.Loop());
    Wait(HeroStage::kChargeSeconds + 0.1f);
    EXPECT_EQ(hero.CurrentClip(), "idle_air");
    EXPECT_FALSE(charge.IsPlaying());
}

// The taught level-up charges the hero for as long as any other; the step that follows it does
// not cut the charge short.
TEST_F(MenuScene, TheTaughtLevelUpChargesTheHeroForItsFullMoment) {
    ObscuredPrefs::SetInt(KeyData::keyTutorialUpgrade, 0);
    // The purse is empty at the start, and the taught level-up has to go through nevertheless.
    VariableSystem::Coins = 0;
    FormHero& heroes = *Menu().formHero;
    heroes.Open();
    heroes.CheckTutorial();
    FormTutorialUpgrade& tutorial = *Menu().formTutorialUpgrade;
    ASSERT_TRUE(tutorial.isTutorial);
    FindId(tutorial.Object(), "btnNext")->GetComponent<Button>()->Events().front()->Raise();
    // The lesson has to be waiting for the upgrade button, or the press below would be an ordinary
    // level-up.
    ASSERT_TRUE(tutorial.IsAtUpgradeStep());
    const Figure& hero = *FindId(heroes.Object(), "figure")->GetComponent<Figure>();
    FindId(heroes.Object(), "objBtnUpgrade")->GetComponent<Button>()->Events().front()->Raise();
    // Looks 0.1 s before the end of the charge and then 0.1 s after it. By the first look the
    // lesson has already left its upgrade step.
    Wait(HeroStage::kChargeSeconds - 0.1f);
    EXPECT_FALSE(tutorial.IsAtUpgradeStep());
    EXPECT_EQ(hero.CurrentClip(), "gong_ki");
    Wait(0.2f);
    EXPECT_EQ(hero.CurrentClip(), "idle_air");
}

TEST_F(MenuScene, TheStageShowsAHeroAliveTheSameWayOwnedOrNotAndWhateverItsBreakthrough) {
    // Written under the key of the first hero and then read in, so the screen opens on a hero with
    // three breakthroughs.
    ObscuredPrefs::SetInt("Char_IndexBreakthrough_0", 3);
    DataCache::GetDataChar();
    FormHero& heroes = *Menu().formHero;
    heroes.Open();
    const HeroStage& stage = *heroes.Object().GetComponentInChildren<HeroStage>();
    const auto shownImages = [&] {
        return std::ranges::count_if(
            stage.Object().GetComponentsInChildren<Image>(),
            [](const Image* image) { return image->Object().ActiveInHierarchy(); });
    };
    ASSERT_TRUE(DataCache::arrCharData.at(0)->isUnlock);
    const auto evolved = shownImages();
    heroes.SetInfor(3);
    ASSERT_FALSE(DataCache::arrCharData.at(3)->isUnlock);
    // One hero is owned and broken through, the other neither, and both have to give the same
    // number.
    EXPECT_EQ(shownImages(), evolved);
}

TEST_F(MenuScene, AHeroAtItsTopLevelOffersItsBreakthroughWhetherOwnedOrNot) {
    FormHero& heroes = *Menu().formHero;
    heroes.Open();
    const GameObject& breakthrough = *FindId(heroes.Object(), "btnBreakThrough");
    for (const int row : {0, 3}) {
        CharacterData& hero = *DataCache::arrCharData.at(row);
        // Only at the top level is the breakthrough due; the first row is an owned hero, the other
        // is not.
        hero.level = hero.levelMax;
        hero.isHaveSpecialSkill = true;
        hero.indexBreakthrough = 0;
        heroes.SetInfor(row);
        EXPECT_TRUE(breakthrough.ActiveSelf()) << row;
    }
}

TEST_F(MenuScene, TheStageDrawsANewHerosBattlePowerAndValuesInFullFromTheFirstFrame) {
    FormHero& heroes = *Menu().formHero;
    heroes.Open();
    // Lets the numbers of the first hero come to rest before the change is made.
    Wait(1);
    std::vector<Text*> numbers;
    for (Text* text : heroes.Object().GetComponentsInChildren<Text>()) {
        if (text->Object().id == "txtBP" || text->Object().id == "txtValue")
            numbers.push_back(text);
    }
    // The battle power and at least four values; fewer would mean that the search by id missed
    // some.
    ASSERT_GE(numbers.size(), 5u);
    // As drawn before the change.
    for (Text* number : numbers) number->Typeset();
    const std::string power = numbers.front()->GetText();
    CharacterData& next = *DataCache::arrCharData.at(3);
    // At its top level the hero's power differs from the one shown before, which the test relies
    // on below.
    next.level = next.levelMax;
    heroes.SetInfor(3);
    Steps(1);
    ASSERT_NE(numbers.front()->GetText(), power);
    for (Text* number : numbers) {
        // Sets the same text afresh and compares the words. A number still counting up, or drawn
        // from an earlier layout, would differ.
        EXPECT_EQ(Words(number->Typeset()), Words(Paragraph(number->GetText(), number->Style())))
            << number->Object().id;
    }
}

TEST_F(MenuScene, ALevelUpRaisesAHeroBelowItsTopLevelWhetherOwnedOrNot) {
    ObscuredPrefs::SetInt(KeyData::keyTutorialUpgrade, 1);
    FormHero& heroes = *Menu().formHero;
    heroes.Open();
    const Button& upgrade = *FindId(heroes.Object(), "objBtnUpgrade")->GetComponent<Button>();
    for (const int row : {0, 3}) {
        const CharacterData& hero = *DataCache::arrCharData.at(row);
        ASSERT_EQ(hero.isUnlock, row == 0);
        ASSERT_LT(hero.level, hero.levelMax) << row;
        const int level = hero.level;
        // Exactly the price, so a purse of 0 afterwards shows that it was taken once and in full.
        VariableSystem::Coins = hero.coinUpgrade;
        heroes.SetInfor(row);
        clicks = 0;
        upgrade.Events().front()->Raise();
        EXPECT_EQ(DataCache::arrCharData.at(row)->level, level + 1) << row;
        EXPECT_EQ(VariableSystem::Coins, 0) << row;
        EXPECT_EQ(clicks, 1) << row;
        // The charge of this hero has to end before the next one is shown and raised.
        Wait(HeroStage::kChargeSeconds + 0.1f);
    }
}

TEST_F(MenuScene, ANewHeroStandsOnTheStageAtOnceWithItsRankInTheRanksColour) {
    FormHero& heroes = *Menu().formHero;
    heroes.Open();
    GameObject& figure = *const_cast<GameObject*>(FindId(heroes.Object(), "figure"));
    Text& rank = *FindId(heroes.Object(), "txtRank")->GetComponent<Text>();
    // The screen opens on row 0, so beginning with 3 makes both calls a change of hero.
    for (const int row : {3, 0}) {
        heroes.SetInfor(row);
        Steps(1);
        EXPECT_FALSE(Motion::IsPlaying(figure, "pop")) << row;
        EXPECT_EQ(rank.color, RankColor(DataCache::arrCharData.at(row)->rank)) << row;
    }
}

TEST_F(MenuScene, AChosenFirstHeroLightsUpAndPointsWithoutActing) {
    const auto candidates =
        Menu().formSelectHeroFirst->Object().GetComponentsInChildren<ItemSelectHeroFirst>();
    ASSERT_FALSE(candidates.empty());
    ItemSelectHeroFirst& first = *candidates.front();
    const Figure& figure = *FindId(first.Object(), "objAnim")->GetComponent<Figure>();
    const std::string before = figure.CurrentClip();
    first.OnChoose();
    // Time enough for a clip started by the choice to show up, while the arrow has to be there
    // already.
    Wait(0.1f);
    EXPECT_EQ(figure.CurrentClip(), before);
    EXPECT_TRUE(FindId(first.Object(), "objArrow")->ActiveSelf());
}

TEST_F(MenuScene, TheFirstChoiceCanSkipToItsPortalsAndACandidatePlaysItsArrivalSound) {
    FormSelectHeroFirstGame& choice = *Menu().formSelectHeroFirst;
    const GameObject& portals = *FindId(choice.Object(), "objPortals");
    // Shown without its opening, so that no darkening starts the show by itself.
    choice.Object().SetActive(true);
    choice.OnShowHeroes();
    // Still hidden at 2.9 s and shown by 3.1 s, which places the portals about three seconds after
    // the call.
    Wait(2.9f);
    EXPECT_FALSE(portals.ActiveSelf());
    Wait(0.2f);
    EXPECT_TRUE(portals.ActiveSelf());

    ItemSelectHeroFirst& first =
        *choice.Object().GetComponentsInChildren<ItemSelectHeroFirst>().front();
    const AudioSource& sound = *FindId(first.Object(), "audioSoucre")->GetComponent<AudioSource>();
    EXPECT_FALSE(sound.IsPlaying());
    // The sound starts within the call; no step is run before it is checked.
    first.OnPlaySoundSpawn();
    EXPECT_TRUE(sound.IsPlaying());
}
