/*
 * Checks the rules of the tower, the boss raid, the daily challenge and the league totals. The
 * tower tests own a DataTowerMode with round base values, set the floor in VariableSystem and let
 * Init work out that floor's boss and rewards. The raid tests work on the one shared instance:
 * they save the boss's health, call Init as a new visit would, and see which difficulty opens. The
 * remaining tests feed saved counts or small hand-made tables to the calculation they check.
 */
#include <limits>
#include <set>

#include "core/random_by_weight.h"
#include "data/data_extenstions.h"
#include "data/modes/daily_challenge_data.h"
#include "data/modes/data_ape_planet_mode.h"
#include "data/modes/data_tower_mode.h"
#include "online/qx_interface.h"
#include "support/data_test.h"

namespace {

class TowerRules : public DataTest {
protected:
    TowerRules() {
        tower.hpBase = 1000;
        tower.atkBase = 100;
        tower.kiBase = 250;
        tower.speedBase = 12;
    }

    // The floor has to be set before Init, which reads it from there. The reference returned is to
    // the one tower of the test, so a later call changes what an earlier result shows.
    const DataTowerMode& At(int floor) {
        VariableSystem::IndexFloorPowerChallenge = floor;
        tower.Init(false);
        return tower;
    }

    DataTowerMode tower;
};

TEST_F(TowerRules, BossesAndCoinsGrowByTheFloor) {
    struct Floor {
        int number, hp, attack, coins;
    };
    for (const Floor floor : {Floor{0, 0, 0, 0},
                              {1, 1000, 100, 200},
                              {2, 1500, 100, 230},
                              {3, 2550, 121, 264},
                              {10, 23002, 562, 703}}) {
        At(floor.number);
        EXPECT_EQ(tower.hpCurrent, floor.hp);
        EXPECT_EQ(tower.atkCurrent, floor.attack);
        EXPECT_EQ(tower.coinInFloors, floor.coins);
    }
    // This is the sum for floors 1 to 9 with each reward cut to whole coins (200, 230, 264 and so
    // on up to 611); the 703 of floor 10 itself is not in it.
    EXPECT_EQ(tower.coinGiftsAll, 3354);
    EXPECT_EQ(At(0).enemyID, CharacterID::VegetaNormal);
    EXPECT_EQ(At(28).coinInFloors, 8687);
    EXPECT_EQ(At(29).coinInFloors, 10000);
    // A floor marked as already paid gives half, 5000 instead of 10000. Init reads the mark, so
    // the floor has to be entered again.
    ObscuredPrefs::SetBool("CoinPCGifted_29", true);
    EXPECT_EQ(At(29).coinInFloors, 5000);
    // Ki rises in steps, by 500 at floor 50 and again at floor 100, not floor by floor.
    for (const auto [floor, ki] : {std::pair{49, 250}, {50, 750}, {100, 1250}}) {
        EXPECT_EQ(At(floor).kiCurrent, ki) << floor;
    }
    EXPECT_EQ(At(10).speedCurrent, 12.5f);
    EXPECT_EQ(At(160).speedCurrent, 20);
    tower.speedBase = 25;
    EXPECT_EQ(At(1).speedCurrent, 25) << "the first floor is not clamped";
    EXPECT_EQ(At(126).enemyID, tower.floorsData[0]);
}

TEST_F(TowerRules, NumbersSaturateOnAbsurdFloors) {
    EXPECT_GT(At(300).hpCurrent, std::numeric_limits<int>::max());
    // Health is held in 64 bits and attack in 32, so each stops at its own limit instead of
    // wrapping round to a negative number.
    EXPECT_EQ(At(4000).hpCurrent, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(tower.atkCurrent, std::numeric_limits<int>::max());
}

TEST_F(TowerRules, ARunsItemsComeBackFromTheSaveAsKindsOfTheTable) {
    const auto kinds = [this] {
        std::vector<ItemPCMode> held;
        for (const ItemPCModeData& item : tower.lstItemsCurrent) held.push_back(item.item);
        return held;
    };
    tower.AddItem(ItemPCMode::Bloodthirst);
    tower.GetItems();  // nothing saved yet
    EXPECT_EQ(kinds(), std::vector{ItemPCMode::Bloodthirst});

    tower.AddItem(ItemPCMode::Destruction);
    tower.SaveItem();
    tower.lstItemsCurrent.clear();
    tower.SaveItem();  // an empty run keeps the last one saved
    // The second item's saved number is not in the table, so it comes back as RegenHPLv1. The
    // first is read as it was saved.
    ObscuredPrefs::SetInt("keyListItem1", 999);
    tower.GetItems();
    EXPECT_EQ(kinds(), (std::vector{ItemPCMode::Bloodthirst, ItemPCMode::RegenHPLv1}));

    // A negative count is treated like a missing save: the list already held stays as it is.
    ObscuredPrefs::SetInt("keySavedLstItem", -5);
    tower.GetItems();
    EXPECT_EQ(kinds().size(), 2u);
}

TEST_F(TowerRules, TheMenuStartsFromTheLastCheckpoint) {
    // A record of 59 goes back to 50. Below 10 there is no checkpoint yet, so the floor set in
    // VariableSystem, 4, is kept; it is set again in each round so that no round depends on the
    // one before.
    for (const auto [record, start] : {std::pair{9, 4}, {10, 10}, {59, 50}}) {
        VariableSystem::IndexFloorPowerChallenge = 4;
        VariableSystem::IndexFloorSaved = record;
        tower.Init(true);
        EXPECT_EQ(tower.floorCurrent, start);
    }
}

TEST_F(TowerRules, EvenFloorsPayASoulTheFirstTimeAndThenEverySecondTime) {
    // Ten souls for twenty floors, one for each even floor.
    EXPECT_EQ(At(20).lstGiftsInTower,
              (std::vector<GiftsInTower>{{SoulsID::Soul1, 5}, {SoulsID::Soul2, 5}}));

    const std::pair<int, SoulsID> fights[] = {{31, SoulsID::NOTHING},
                                              {32, SoulsID::Soul3},
                                              {32, SoulsID::NOTHING},
                                              {32, SoulsID::Soul3},
                                              {172, SoulsID::Soul9}};
    // Each call counts as one more fight on its floor. Floor 32 pays, skips and pays again, and
    // 172 pays at once because its count is its own.
    for (const auto [floor, soul] : fights) {
        tower.floorCurrent = floor;
        tower.GenSoulStageCurrent();
        EXPECT_EQ(tower.soulInFloor, soul) << floor;
    }
}

TEST_F(TowerRules, HealingIsLeftOutOfFirstOffersOnlyHoweverManyThereWere) {
    const auto leastOffered = [&](bool isFirstPick) {
        std::set<ItemPCMode> seen;
        for (int offer = 0; offer < 50; ++offer) {
            std::set<ItemPCMode> items;
            for (const ItemPCModeData& data : tower.PickItem(isFirstPick)) items.insert(data.item);
            EXPECT_EQ(items.size(), 3u);
            seen.merge(items);
        }
        // The set is sorted by enumerator, so its first element is the lowest kind seen in 50
        // offers. RegenHPLv1 comes before MaxHpUpLv1, which makes the latter as lowest a sign that
        // healing was not offered.
        return *seen.begin();
    };
    EXPECT_EQ(leastOffered(true), ItemPCMode::MaxHpUpLv1);
    EXPECT_EQ(leastOffered(false), ItemPCMode::RegenHPLv1);
}

TEST_F(TowerRules, AnOfferDrawsOnTheSameWeightsAgainUntilItHasThreeDifferentItems) {
    EXPECT_TRUE(DataTowerMode::CheckIndexRd(4, {7, 4}));
    EXPECT_FALSE(DataTowerMode::CheckIndexRd(3, {7, 4}));
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Random::Seed(seed);
        const std::vector<ItemPCModeData> offered = tower.PickItem(false);
        // The same seed replays the same random numbers. Drawing by hand with unchanged weights
        // and throwing repeats away must then give the same three items in the same order, so
        // PickItem may not use up any extra random number.
        Random::Seed(seed);
        std::vector<int> drawn;
        while (drawn.size() < 3) {
            const int index = RandomByWeight::SpawnByWeight(tower.arrProps);
            if (!std::ranges::count(drawn, index)) drawn.push_back(index);
        }
        ASSERT_EQ(offered.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ToIndex(offered[i].item), drawn[i]) << seed;
    }
}

class RaidRules : public DataTest {
protected:
    // Restoring the factor in the destructor also covers a test that is left early by a failed
    // ASSERT.
    ~RaidRules() override { QX_Interface::current->factorHpBossApeMode = 1; }

    void Leave(float hp) {
        raid.SaveHPAttack(hp);
        raid.Init();
    }

    DataApePlanetMode& raid = *DataApePlanetMode::instance;
};

TEST_F(RaidRules, DestroyingABossOpensTheNextDifficultyForGood) {
    const auto& levels = raid.dataApeMode[ToIndex(DayOfWeekApe::Wednesday)].arrLevelApe;
    EXPECT_EQ(levels[1].statusMode, StatusMode::Lock);
    Leave(0);
    EXPECT_EQ(raid.modeApe, ModeApe::Hard);
    EXPECT_EQ(levels[0].statusMode, StatusMode::Destroyed);
    EXPECT_EQ(levels[1].statusMode, StatusMode::Open);
    EXPECT_EQ(ObscuredPrefs::GetInt("keyMaxModApeOnDayOpened_day2"), 1);
    Leave(0);
    Leave(0);
    EXPECT_EQ(raid.modeApe, ModeApe::Hell);

    // The reset brings back full health and the Normal fight, but the difficulties opened before
    // stay open, since the highest one is saved under its own key for the day.
    raid.ResetHpOnDay();
    raid.Init();
    EXPECT_EQ(raid.modeApe, ModeApe::Normal);
    EXPECT_EQ(levels[2].statusMode, StatusMode::Open);
    EXPECT_EQ(raid.GetPercentHp(false), 100);
}

TEST_F(RaidRules, AWoundedBossKeepsTheFactorItWasMetWith) {
    QX_Interface::current->factorHpBossApeMode = 4;
    Leave(raid.ScaledHealth().max / 2);
    // The factor drops after the boss was wounded. The half is still a half only because the
    // maximum is kept with the wound and not worked out afresh.
    QX_Interface::current->factorHpBossApeMode = 1;
    EXPECT_EQ(raid.GetPercentHp(true), 0.5f);
}

TEST_F(RaidRules, TheDaysFightsAreWrittenOutAndTheDamageEverDealtIsRead) {
    for (const char* key : {"keyCountFreeApe", "keyCountVideoApe", "keyCountFightPayApe"})
        ObscuredPrefs::DeleteKey(key);
    raid.AddHpSaved(5000);
    raid.HpCollect = 0;
    raid.GetInforCountPlay();
    EXPECT_EQ(raid.HpCollect, 5000);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(ObscuredPrefs::GetInt("keyCountFreeApe", -1), 3);
    EXPECT_EQ(ObscuredPrefs::GetInt("keyCountVideoApe", -1), 6);
    EXPECT_EQ(ObscuredPrefs::GetInt("keyCountFightPayApe", -1), 0);
}

TEST_F(RaidRules, TheWeekEndsOnSunday) {
    Calendar::Pin(DateTime::From(2027, 3, 14, 23));
    raid.Init();
    EXPECT_EQ(raid.dayCurrent, DayOfWeekApe::Sunday);
    Calendar::Pin(DateTime::From(2027, 3, 15));
    // GetDayOfWeek moves the day alone; the boss is still Sunday's, the last entry, until Init
    // runs.
    raid.GetDayOfWeek();
    EXPECT_EQ(raid.dayCurrent, DayOfWeekApe::Monday);
    EXPECT_EQ(raid.charId, raid.dataApeMode.back().charId);
}

TEST_F(RaidRules, TodaysBossWearsItsDaysSkin) {
    Calendar::Pin(DateTime::From(2027, 3, 14));
    raid.Init();
    EXPECT_EQ(raid.IdSkinOzaru(), 6);
    EXPECT_EQ(DataApePlanetMode::LookOf(raid.Boss()), "raid_6");
    raid.dataApeMode.back().nameSkin = "12";
    EXPECT_EQ(raid.IdSkinOzaru(), 12);
    EXPECT_EQ(DataApePlanetMode::LookOf(raid.Boss()), "raid_12");
}

using DailyRules = DataTest;

TEST_F(DailyRules, ATierBeginsAfterItsFirstLevel) {
    DailyChallengeData daily;
    daily.dataChallenge = {{{1, 10}}, {{11, 30}}, {{31, 221}}};
    // A tier's lower bound belongs to the tier before: 11 is still tier 0 and 12 is tier 1. Level
    // 250, past the last range, stays in the last tier.
    for (const auto [level, tier] :
         {std::pair{1, 0}, {10, 0}, {11, 0}, {12, 1}, {31, 1}, {250, 2}}) {
        VariableSystem::LevelMax = level;
        daily.Init();
        EXPECT_EQ(daily.ID, tier) << level;
    }
}

TEST_F(DailyRules, TheOpponentComesFromTheTiersRangeAndStaysForTheDay) {
    DailyChallengeData daily;
    daily.dataChallenge = {{.rangerRdBot = {3, 5}}};
    daily.lstRdBot.resize(4);
    std::set<int> drawn;
    for (int draw = 0; draw < 50; ++draw) drawn.insert(daily.RandomBot());
    EXPECT_EQ(drawn, (std::set{2, 3}));

    // Place 0 lies outside the range drawn above, so a new draw in Init would show.
    daily.IdBot = 0;
    daily.Init();
    EXPECT_EQ(daily.IdBot.Get(), 0);
}

using LeagueTotals = DataTest;

TEST_F(LeagueTotals, EveryLeaguesMatchesCount) {
    EXPECT_EQ(DataExtenstions::GetMatchWinPvp(), "0/0");
    EXPECT_EQ(DataExtenstions::GetWinRate(), 0);
    ObscuredPrefs::SetInt("keyCountMatchLeague0", 1);
    ObscuredPrefs::SetInt("keyCountMatchLeague6", 3);
    ObscuredPrefs::SetInt("keyCountMatchWinLeague6", 3);
    EXPECT_EQ(DataExtenstions::GetMatchWinPvp(), "3/4");
    EXPECT_EQ(DataExtenstions::GetWinRate(), 75);
    // Now 2 wins in 3 matches, 66.67 percent.
    ObscuredPrefs::SetInt("keyCountMatchLeague0", 0);
    ObscuredPrefs::SetInt("keyCountMatchWinLeague6", 2);
    EXPECT_EQ(DataExtenstions::GetWinRate(), 66) << "a whole percent, cut toward zero";
}

TEST(LeagueRules, AnOpponentsWinRateStaysAPercentage) {
    EXPECT_EQ(LeagueMatch{.typeOppnent = TypeOppnent::Strong}.GetWinRateBot(99), 100);
    EXPECT_EQ(LeagueMatch{.typeOppnent = TypeOppnent::Weak}.GetWinRateBot(3), 0);
}

}  // namespace
