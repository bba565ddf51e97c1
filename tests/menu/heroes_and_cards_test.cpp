/*
 * Checks hero and card rules on the data alone, with no menu scene loaded. The tests change the
 * shared player state, through VariableSystem, Hero and the managers, and read the outcome back as
 * figures, unlock flags or reported swaps.
 */
#include <climits>

#include "data/cards/cards.h"
#include "data/heroes/data_ingame.h"
#include "data/heroes/heroes.h"
#include "menu/cards/equipment_manager.h"
#include "menu/cards/popup_buy_more_slot.h"
#include "menu/heroes/hero_stats.h"
#include "support/data_test.h"

namespace {

using HeroScreenRules = DataTest;

TEST_F(HeroScreenRules, ASetBonusMultipliesTheStatsWithTheCardsLines) {
    const HeroStats bare = HeroStats::Of(Hero(0));
    const ItemAttributes lines[] = {{.attType = AttributeType::Hp, .valIncrease = 100},
                                    {.attType = AttributeType::Hp, .valIncrease = 50},
                                    {.attType = AttributeType::Speed, .valIncrease = 0.25f}};
    for (const ItemAttributes& line : lines) {
        auto card = std::make_shared<ItemProgress>();
        card->StarType = StarType::ThreeStars;
        card->lstAttributes = {line};
        VariableSystem::AddItem(card);
        ASSERT_TRUE(Cards::Equip(*card, Hero(0)));
    }
    const HeroStats worn = HeroStats::Of(Hero(0));
    // The flat lines are added first and the set's 9% is taken of the sum: a bare 1000 gives (1000
    // + 150) * 1.09 = 1253.5. The Speed line's 0.25 adds 250 and gets no percentage.
    EXPECT_NEAR(worn.hp, (bare.hp + 150) * 1.09, 0.01);
    EXPECT_NEAR(worn.atk, bare.atk * 1.07, 0.01);
    EXPECT_EQ(worn.speed, bare.speed + 250);
}

TEST_F(HeroScreenRules, ABreakthroughBeyondTheTableCountsAsTheLast) {
    const double base = HeroStats::Of(Hero(0)).battlePower;
    // The factor grows by 0.05 a breakthrough, so 11 gives 1.55; 12 would give 1.6 but stays at
    // 1.55.
    for (const auto& [breakthrough, factor] : {std::pair{2, 1.1}, {11, 1.55}, {12, 1.55}}) {
        Hero(0).indexBreakthrough = breakthrough;
        EXPECT_NEAR(HeroStats::Of(Hero(0)).battlePower, base * factor, 0.01) << breakthrough;
        EXPECT_EQ(HeroStats::Of(Hero(0)).basePower, base);
    }
}

TEST_F(HeroScreenRules, TheStoryGivesEachStarterOnceItsLevelIsPassed) {
    for (const auto& [level, row] : {std::pair{2, 44}, {3, 38}, {4, 50}}) {
        VariableSystem::LevelMax = level;
        Heroes::UnlockStoryHeroes();
        EXPECT_FALSE(Hero(row).isUnlock) << row;
        VariableSystem::LevelMax = level + 1;
        Heroes::UnlockStoryHeroes();
        // Reads the characters again, so the unlock has to have been stored.
        DataCache::GetDataChar();
        EXPECT_TRUE(Hero(row).isUnlock) << row;
    }
    // The three starters join one hero that was unlocked before.
    EXPECT_EQ(VariableSystem::GetCountHeroesUnlocked(), 4);
}

TEST_F(HeroScreenRules, TheSlotPriceStopsAtTheLargestNumber) {
    // 20 << 26 is 1342177280 and still fits an int; one more doubling would pass INT_MAX.
    EXPECT_EQ(PopupBuyMoreSlot::Price(26), 20 << 26);
    for (const int purchases : {27, 5000}) EXPECT_EQ(PopupBuyMoreSlot::Price(purchases), INT_MAX);
}

TEST_F(HeroScreenRules, EquipmentReportsEverySwapAndFallsBackToTheDefault) {
    const auto helm = std::make_shared<Equipment>();
    const auto cap = std::make_shared<Equipment>();
    EquipmentManager manager;
    manager.defaultWear = {cap};
    using Swaps = std::vector<std::pair<EquipmentPtr, EquipmentPtr>>;
    Swaps swaps;
    manager.onEquipmentChanged.Connect(
        World::Root(), [&](const auto& now, const auto& old) { swaps.emplace_back(now, old); });

    manager.Unequip(0);
    manager.Equip(cap);
    manager.Equip(helm);
    manager.UnequipAll();
    // The first two calls together report the cap only once. UnequipAll reports twice: the helm
    // comes off, then the default goes on.
    EXPECT_EQ(swaps, (Swaps{{cap, nullptr}, {helm, cap}, {nullptr, helm}, {cap, nullptr}}));
}

}  // namespace
