/*
 * Checks the player's saved state: balances, flags, times, the chosen fight, quests, achievements
 * and graphics quality. Tests change a variable or its stored text, then call Init, which stands
 * for the menu starting, or Reload, which reads the save but leaves the chosen fight alone. What
 * was kept, repaired or written back is then read from the variable or straight from the store,
 * where the type and the exact text matter too.
 */
#include <limits>

#include "data/cards/item_progress.h"
#include "data/player.h"
#include "platform/device.h"
#include "platform/quality.h"
#include "screens/form_rate.h"
#include "support/data_test.h"

namespace {

using namespace VariableSystem;
using PlayerState = DataTest;

TEST_F(PlayerState, ANewSaveHoldsTheStartingValuesInTheirStoredTypes) {
    EXPECT_EQ(ObscuredPrefs::GetInt("Coins"), 600);
    EXPECT_EQ(ObscuredPrefs::GetInt("isMusic"), 1);
    EXPECT_EQ(ObscuredPrefs::GetInt("levelStoryMax_"), 1);
    EXPECT_TRUE(ObscuredPrefs::GetBool("keyIsCanPlayPCMode"));
    EXPECT_EQ(PlayerPrefs::GetString("PlayerItems"), "[]");
    EXPECT_TRUE(PlayerPrefs::GetString("MissionProgresses")
                    .starts_with(R"([{"Id":0,"ValProgress":0,"IsClaimed":false},{"Id":1,)"));
}

TEST_F(PlayerState, AStrayNumberInAFlagReadsByThatFlagsOwnRule) {
    // The settings take only 1 as on, and the start writes back what they read; the win screen's
    // gift flag takes anything but 0.
    for (const int stored : {2, -1}) {
        for (const char* key : {"isMusic", "isSound", "keyRdShowX2"})
            ObscuredPrefs::SetInt(key, stored);
        Init();
        EXPECT_FALSE(IsMusic || IsSound) << stored;
        EXPECT_EQ(ObscuredPrefs::GetInt("isMusic"), 0) << stored;
        EXPECT_EQ(ObscuredPrefs::GetInt("isSound"), 0) << stored;
        EXPECT_TRUE(IsRdShowX2) << stored;
        EXPECT_EQ(ObscuredPrefs::GetInt("keyRdShowX2"), 1) << stored;
    }
    ObscuredPrefs::SetInt("rated", 2);
    EXPECT_TRUE(FormRate::IsDue(4)) << "only a 1 marks the game as rated";

    // The flag can be assigned although it is constexpr, because its value lives in the store
    // under its key and not in the object. The initial value is used only while the key is
    // missing.
    constexpr SavedFlag kOnlyOne{"flagTest", true};
    EXPECT_TRUE(kOnlyOne) << "a missing key reads as the flag's initial value";
    kOnlyOne = false;
    EXPECT_EQ(ObscuredPrefs::GetInt("flagTest", -1), 0);
}

TEST_F(PlayerState, ALaunchCountsOnceHoweverOftenTheMenuStarts) {
    const int launches = CountOpenGame;
    Init();
    Reload();
    EXPECT_EQ(CountOpenGame.Get(), launches);
}

TEST_F(PlayerState, BalancesNeitherOverflowNorGoNegative) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const Tracked display;
    int changes = 0;
    onChangedCoin.Connect(display, [&] { ++changes; });

    // A new save has 600 coins, so this overdraws: the balance stops at 0 and an error is logged.
    // Taking gems below zero logs the second one, while the two additions that hit the upper limit
    // log none.
    SpendCoins(700);
    EXPECT_EQ(Coins.Get(), 0);
    EXPECT_EQ(changes, 1);
    AddCoins(kMost);
    AddCoins(kMost);
    EXPECT_EQ(Coins.Get(), kMost);
    AddGems(kLeast);
    EXPECT_EQ(Gems.Get(), 0);
    EXPECT_EQ(TakeErrors().size(), 2u) << "whoever overdraws has skipped a check";
}

TEST_F(PlayerState, SecondsSplitIntoDaysHoursMinutesAndSeconds) {
    struct Split {
        double seconds;
        int days, hours, minutes, rest;
    };
    // 90000 is 86400 + 3600, one day and one hour. A fraction is dropped, so 86399.9 does not
    // become a day, and a negative time carries its sign into each part. For 1e300 each unit's
    // total is capped at 2147483647 before the remainder is taken, which leaves 7 both by 24 and
    // by 60.
    for (const Split split : {Split{90'000, 1, 1, 0, 0},
                              {86'399.9, 0, 23, 59, 59},
                              {-3'661, 0, -1, -1, -1},
                              {1e300, std::numeric_limits<int>::max(), 7, 7, 7}}) {
        EXPECT_EQ(
            std::vector({GetDaysWithTotalTime(split.seconds), GetHoursWithTotalTime(split.seconds),
                         GetMinutesWithTotalTime(split.seconds),
                         GetSecondsWithTotalTime(split.seconds)}),
            std::vector({split.days, split.hours, split.minutes, split.rest}))
            << split.seconds;
    }
}

TEST_F(PlayerState, ATimeIsCountedInSecondsByItsUnitAndAStrayUnitCountsOne) {
    for (const auto [unit, factor] : {std::pair{TimeType::hours, 3600.f},
                                      {TimeType::Minutes, 60.f},
                                      {TimeType::Seconds, 1.f},
                                      {static_cast<TimeType>(7), 1.f}}) {
        EXPECT_EQ(GetTimeFactor(unit), factor);
        EXPECT_EQ(TimeConvertToSeconds(1.5f, unit), 1.5f * factor);
    }
}

TEST_F(PlayerState, TheDaysOfTheMonthWeekAndYearComeFromTheGameClock) {
    Calendar::Pin(DateTime::From(2027, 3, 14, 23, 30));  // a Sunday
    EXPECT_EQ(GetDay(), 14);
    EXPECT_EQ(GetDayOfWeek(), 0);
    // The first of January is day 1: 31 + 28 + 14 = 73.
    EXPECT_EQ(DayOfYear(), 73);
    Calendar::Pin(DateTime::From(2027, 3, 15));
    EXPECT_EQ(GetDayOfWeek(), 1);
}

TEST_F(PlayerState, RemovingACardTakesOnlyItsFirstPlaceAndAlwaysSaves) {
    const auto card = std::make_shared<ItemProgress>();
    LstItem = {card, card};
    RemoveItem(card);
    EXPECT_EQ(LstItem.size(), 1u);
    PlayerPrefs::SetString("PlayerItems", "");
    // Cards are matched by pointer, not by content, so a new card finds nothing to remove. The
    // stored text was emptied just before to show that the list is written even then.
    RemoveItem(std::make_shared<ItemProgress>());
    EXPECT_EQ(LstItem.size(), 1u);
    EXPECT_TRUE(PlayerPrefs::GetString("PlayerItems").starts_with("[{")) << "saved all the same";
}

TEST_F(PlayerState, OnlyTheMenuStartResetsTheChosenFight) {
    LevelMax = 9;
    gameMode = GameMode::Versus;
    levelCurrent = 3;
    // Reload keeps the mode and level picked for the fight, while Init goes back to the story at
    // the highest level reached.
    Reload();
    EXPECT_EQ(gameMode, GameMode::Versus);
    EXPECT_EQ(levelCurrent, 3);
    Init();
    EXPECT_EQ(gameMode, GameMode::Story);
    EXPECT_EQ(levelCurrent, 9);
}

TEST_F(PlayerState, AGrownStoryOpensItsNextLevelOnce) {
    for (const auto [finished, opened] : {std::pair{200, 201}, {221, 221}}) {
        LevelMax = finished;
        ObscuredPrefs::SetInt(KeyData::keyPassLevelLimited, finished);
        // With 200 marked as finished, the starts open level 201, and the second one does not go
        // on to 202. Level 221 is the last, so nothing opens after it.
        Init();
        EXPECT_EQ(levelCurrent, finished);
        Init();
        EXPECT_EQ(LevelMax.Get(), opened);
    }
}

TEST_F(PlayerState, AShortQuestListKeepsItsProgressAndIsPadded) {
    PlayerPrefs::SetString("MissionProgresses", R"([{"Id":0,"ValProgress":2,"IsClaimed":false}])");
    Init();
    ASSERT_EQ(std::ssize(MissionProgresses), Mission::Count());
    EXPECT_EQ(MissionProgresses.front().ValProgress, 2);
}

TEST_F(PlayerState, AWholeProgressListIsNotWrittenAgain) {
    const struct {
        const char* key;
        const char* id;
        int count;
    } lists[] = {{"MissionProgresses", "Id", Mission::Count()},
                 {"AchievementProgresses", "ID", Archievement::Count()}};
    // The text is built with blanks that the game's own writer does not put in. Writing the list
    // again would therefore change the string even if the values stayed the same.
    for (const auto& [key, id, count] : lists) {
        std::string stored = "[";
        for (int row = 0; row < count; ++row) {
            stored += fmt::format("{} {{ \"{}\": {}, \"ValProgress\": 1, \"IsClaimed\": false }}",
                                  row ? "," : "", id, row);
        }
        stored += " ]";
        PlayerPrefs::SetString(key, stored);
        Init();
        EXPECT_EQ(PlayerPrefs::GetString(key), stored) << key;
    }
}

TEST_F(PlayerState, AQuestAnnouncesItselfWhenReachedAndThenFreezes) {
    const Tracked hub;
    int badges = 0;
    Player::onQuestReached.Connect(hub, [&] { ++badges; });
    const int target = Mission::GetConfig(0).valCondition;

    // Two wins more than needed are reported. The count stops at the target and the signal fires
    // once, and the Init after the loop neither loses the progress nor announces it again.
    for (int win = 0; win < target + 2; ++win) Player::ReportMission(MissionType::WinStory);
    Init();
    EXPECT_EQ(Player::GetMissionProgress(0).ValProgress, target);
    EXPECT_EQ(badges, 1);

    Player::SetMissionCompleted(0, true);
    Player::ResetMissions();
    EXPECT_FALSE(Player::IsMissionReached(0) || Player::IsMissionCompleted(0));
}

TEST_F(PlayerState, AchievementsFollowHeroesLevelsFloorsAndSouls) {
    LevelMax = 4;
    IndexFloorSaved = 3;
    ObscuredPrefs::SetInt("keyCountMatchLeague0", 1);
    Hero(1).isUnlock = true;
    DataCache::SaveDataChar();
    AddSouls(SoulsID::Soul1, 7);
    AddSouls(SoulsID::Soul10, 5);

    // No progress is reported here: each row is worked out from the state set above. The pairs
    // hold the achievement's row and the progress expected.
    for (const auto [row, progress] :
         {std::pair{7, 2}, {16, 3}, {17, 0}, {25, 5}, {26, 1}, {39, 2}}) {
        EXPECT_EQ(Player::GetAchievementProgress(row).ValProgress, progress) << row;
    }
    EXPECT_EQ(ObscuredPrefs::GetInt("keySoul10"), 5);
    EXPECT_EQ(GetCountSouls(SoulsID::NOTHING), 0);
}

TEST_F(PlayerState, QualityFollowsMemoryOnceAndIsAppliedAtEveryStart) {
    for (const auto [memory, quality] : {std::pair{2047, 1}, {2048, 0}, {4097, 2}, {4096, 0}}) {
        // -1 stands for a quality not chosen yet; without it the first choice would stay for all
        // four rounds. Up to 2047 megabytes gives 1, 2048 to 4096 gives 0 and more gives 2.
        Quality = -1;
        Device::Facts().memoryMegabytes = memory;
        DataExtenstions::OnCheckQuality();
        EXPECT_EQ(Quality.Get(), quality) << memory;
    }
    Quality = 1;
    GameData::Load();
    EXPECT_EQ(QualitySettings::Level(), QualitySettings::kLow);
}

}  // namespace
