/*
 * Checks the rewards menu against worked numbers: soul merging, the wheel's arithmetic and the
 * gift hero pop-up. The merging and pop-up tests use the DataTest fixture because they touch
 * shared game data, while the wheel tests pass literal values to plain calculations. One pop-up
 * instance goes through all its cases in order, so each expectation also depends on what earlier
 * steps left behind.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/player.h"
#include "data/rewards/shop_tables.h"
#include "engine/base/random.h"
#include "engine/scene/blueprint.h"
#include "engine/ui/text.h"
#include "menu/rewards/popup_gift_hero.h"
#include "menu/rewards/souls/soul_merge.h"
#include "menu/rewards/wheel/wheel_maths.h"
#include "support/data_test.h"

using namespace Q3::MiniGames;

using SoulMerging = DataTest;

TEST_F(SoulMerging, ASuccessCostsTwoSoulsAndAFailureOneAtTheTablesOdds) {
    constexpr int kAttempts = 2000;
    Random::Seed(1);
    // Enough for every attempt to succeed, so the stock never cuts the run short. With s successes
    // and f failures, 2(s + f) + 1 - 2s - f leaves f + 1.
    VariableSystem::Souls(SoulsID::Soul7) = 2 * kAttempts + 1;

    const auto [successes, failures] = MergeSouls(SoulsID::Soul7, kAttempts);

    EXPECT_EQ(successes + failures, kAttempts);
    // Entries count from zero, so Soul7 is entry 6. Over 2000 attempts the standard deviation is
    // at most about 22.4, so 70 allows three deviations whatever the chance.
    EXPECT_NEAR(successes, SoulMergeChances().at(6) * kAttempts, 70);
    EXPECT_EQ(VariableSystem::GetCountSouls(SoulsID::Soul7), failures + 1);
    EXPECT_EQ(VariableSystem::GetCountSouls(SoulsID::Soul8), successes);
    EXPECT_TRUE(Player::IsAchievementReached(Archievement::kFirstSouls + 6));
}

TEST(WheelMaths, ADrawFallsInTheSliceOfItsWeight) {
    const std::array weights{1.f, 6.f, 1.f};
    // The weights sum to 8, so slices meet at 1/8 and 7/8, and a draw on a boundary belongs to the
    // later slice. A draw of 1 passes the last slice and yields 0.
    for (const auto [draw, slice] :
         {std::pair{0.f, 0}, {0.12f, 0}, {0.125f, 1}, {0.87f, 1}, {0.875f, 2}, {1.f, 0}}) {
        EXPECT_EQ(RandomElement(weights, draw), slice) << draw;
    }
}

TEST(WheelMaths, ATurnNeverRunsBackAndEndsExactlyOnItsGoal) {
    const WheelTurn turn{
        .from = 40, .by = 1234.5f, .seconds = 4, .speedUpSeconds = 0.2f, .friction = 3};
    float before = turn.from;
    // At 60 steps a second, step 240 is second 4, where the angle must be exactly 40 + 1234.5.
    for (int step = 0; step <= 240; ++step) {
        const float angle = turn.AngleAt(static_cast<float>(step) / 60);
        ASSERT_GE(angle, before) << step;
        before = angle;
    }
    EXPECT_EQ(before, 1274.5f);
    EXPECT_FALSE(turn.IsOverAt(3));
}

TEST(WheelMaths, APegPushesThePointerAsideAndLetsGoBeforeTheWheelMayStop) {
    const PointerGeometry pointer{296, 60, 5, 241, 7};
    EXPECT_FALSE(pointer.Lean(-5));
    // Calling value() on an empty result throws, so these two checks also require a lean at 0 and
    // 5.
    EXPECT_LT(pointer.Lean(0).value(), 0);
    EXPECT_LT(pointer.Lean(5).value(), pointer.Lean(0).value());
    EXPECT_FALSE(pointer.Lean(pointer.WheelMaxAngleForKnot() + 1));
    EXPECT_FALSE(pointer.Lean(180));
}

TEST(WheelMaths, TheSpringsAmplitudeSwingsItOnlyWhenItExceedsTheWay) {
    struct Case {
        float amplitude, period, expected;
    };
    // From -20 to 0, a tenth of the way in.
    for (const auto [amplitude, period, expected] :
         {Case{0, 0.3f, 5}, Case{10, 0.3f, 5}, Case{40, 0.3f, 20}, Case{0, 0, 5}}) {
        // The way is 20, so amplitudes 0 and 10 act as 20: 20 * 0.5 * sin(30 degrees) = 5.
        // Amplitude 40 shifts the phase until the sine is 1, giving 40 * 0.5 = 20. Period 0 acts
        // like 0.3.
        EXPECT_NEAR(GetElasticOut(0.1f, -20, 0, amplitude, period), expected, 1e-3f)
            << amplitude << " " << period;
        EXPECT_EQ(GetElasticOut(0, -20, 0, amplitude, period), -20);
        EXPECT_EQ(GetElasticOut(1, -20, 0, amplitude, period), 0);
    }
}

using NewHeroPopup = DataTest;

TEST_F(NewHeroPopup, ShowsOnePictureBySlotAndNamesOnlyTheFirstThree) {
    GameObject& root =
        Blueprint::FromText("<include src='screens/menu/popup_gift_hero'/>").Instantiate();
    PopupGiftHero& popup = *root.GetComponentInChildren<PopupGiftHero>();
    const auto pictures = root.GetComponentsInChildren<GiftHeroPicture>();
    // The pop-up's own name comes before those that the pictures carry.
    const auto texts = root.GetComponentsInChildren<Text>();
    Text& name = **std::ranges::find_if(
        texts, [](const Text* text) { return text->Object().id == "txtName"; });
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const GiftHeroPicture* picture : pictures) {
            if (picture->Object().ActiveInHierarchy()) names.push_back(picture->HeroName());
        }
        return names;
    };
    const auto heroName = [](int row) { return DataCache::HeroTable().at(row).name; };

    struct Case {
        bool byHero;
        int value;
        int heroShown;
        std::string nameAfter;
    };
    // Slot 2, then a star-pass hero (its name stays the last one given), one with no picture
    // (the last picture again), then slots 1 and 0.
    const std::array cases{Case{false, 2, 68, "Itaki"}, Case{true, 99, 99, "Itaki"},
                           Case{true, 5, 99, "Itaki"}, Case{false, 1, 22, "Lee"},
                           Case{false, 0, 5, heroName(5)}};
    for (const Case& step : cases) {
        if (step.byHero) {
            popup.Init_(step.value);
        } else {
            popup.Init(step.value);
        }
        // Comparing the whole list fails on a second visible picture as well as on none.
        EXPECT_EQ(shown(), std::vector{heroName(step.heroShown)}) << step.value;
        EXPECT_EQ(name.GetText(), step.nameAfter) << step.value;
        popup.Close();
        EXPECT_TRUE(shown().empty()) << step.value;
    }
}
