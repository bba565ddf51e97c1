/*
 * Checks the arithmetic behind versus fights, tower runs and the soul offer. The versus tests
 * first use a small made-up rule table whose results reveal which entry was picked, then run the
 * real table over every pair of heroes. The tower test rebuilds a run from a checkpoint and walks
 * its pick schedule floor by floor. The soul tests write the owned souls and the recorded
 * strongest rank into global state before asking for an offer.
 */
#include <set>

#include "data/data_cache.h"
#include "data/modes/data_tower_mode.h"
#include "data/variable_system.h"
#include "modes/tower/form_shop_special.h"
#include "modes/tower/tower_run.h"
#include "modes/versus/versus_rules.h"
#include "support/data_test.h"

namespace {

using ModeRules = DataTest;

TEST_F(ModeRules, TheRankGapPicksTheVersusMultipliers) {
    VersusRules rules{.arrBaseReward = {1, 1, 10, 1, 1}, .arrBaseFactor = {1, 1, 2, 1, 1}};
    // Each entry equals its own index, so a result divided by the base value tells which entry was
    // used.
    for (int i = 0; i < 11; ++i) rules.arrPropRewardRank[i] = static_cast<float>(i);
    for (int i = 0; i < 19; ++i) rules.arrPropFactorRank[i] = static_cast<float>(i);

    using enum RankID;
    // Hard uses base reward 10 and base factor 2. S1 against A gives 40 and 16, so entry 4 of the
    // reward table and entry 8 of the factor table were picked; E against BE gives 100 and 36, the
    // last entry of both.
    const struct {
        RankID hero, enemy;
        int reward;
        float factor;
    } cases[] = {{S1, A, 40, 16}, {E, U, 100, 32}, {U, E1, 0, 4}, {B, B1, 10, 2}, {E, BE, 100, 36}};
    for (const auto& [hero, enemy, reward, factor] : cases) {
        SCOPED_TRACE(fmt::format("{} against {}", EnumName(hero), EnumName(enemy)));
        EXPECT_EQ(rules.GetRewardRankEnemy(DifficultMode::Hard, hero, enemy), reward);
        EXPECT_EQ(rules.GetFactorRankEnemy(DifficultMode::Hard, hero, enemy), factor);
    }
}

// Ranks that differ only in their digit share a grade, as B2 has the 3 of its letter and BE1 the
// 11 of BE.
TEST_F(ModeRules, ARanksGradeIsItsLetterWithoutThePlusSigns) {
    using enum RankID;
    const std::pair<RankID, int> cases[] = {{E, 0},   {E1, 0},    {D1, 1},  {C, 2},   {B2, 3},
                                            {A1, 4},  {S2, 5},    {SS1, 6}, {U, 7},   {L, 8},
                                            {SL2, 9}, {SSL1, 10}, {BE, 11}, {BE1, 11}};
    for (const auto& [rank, grade] : cases) {
        EXPECT_EQ(VersusRules::ConvertRank(rank), grade) << EnumName(rank);
    }
}

// The opponent is the player's own hero times the factor, and must afford its first power.
TEST_F(ModeRules, EveryPairOfHeroesGivesAFairVersusFightThatPaysMoreWhenHarder) {
    const VersusRules& rules = VersusRules::Get();
    for (const HeroPtr& hero : DataCache::arrCharData) {
        for (const HeroPtr& foe : DataCache::arrCharData) {
            const float factor =
                rules.GetFactorRankEnemy(DifficultMode::Easy, hero->rank, foe->rank);
            ASSERT_LE(factor, 1.1f) << hero->id << " against " << foe->id;
            // The opponent's ki is the hero's ki times the factor. With 100 ki and a factor of
            // 0.5, a first power costing 60 could never be used.
            ASSERT_GE(factor * hero->ki, hero->kiUsingPower1) << hero->id << " against " << foe->id;
            int easier = 0;
            for (int level = 0; level < std::ssize(rules.arrBaseReward); ++level) {
                const int reward = rules.GetRewardRankEnemy(static_cast<DifficultMode>(level),
                                                            hero->rank, foe->rank);
                // The exchange returns the previous level's reward and stores this one for the
                // next pass. Starting from 0, it also demands that the easiest level pays
                // something.
                ASSERT_GT(reward, std::exchange(easier, reward));
            }
        }
    }
}

TEST_F(ModeRules, ARunFromACheckpointHoldsTheSkippedPicksAndKeepsTheirSchedule) {
    DataTowerMode& tower = *DataTowerMode::instance;
    // Picks fall on floors 1, 3, 6, 10, 15, 21 and so on, each gap one longer than the last.
    // Starting at 20 skips five of them and the next is 21. A checkpoint that is itself a pick
    // floor is not skipped: 10 holds three items and still offers its own pick.
    const struct {
        int checkpoint, items, nextPick;
    } cases[] = {{10, 3, 10}, {20, 5, 21}, {120, 14, 120}, {500, 31, 528}};
    for (const auto& [checkpoint, items, nextPick] : cases) {
        SCOPED_TRACE(checkpoint);
        tower.floorCurrent = checkpoint;
        // All cases use the one tower instance, so the probabilities are restored before items are
        // drawn for the next.
        TowerRun::RestoreArrProbs();
        TowerRun::DrawSkippedItems();
        EXPECT_EQ(std::ssize(tower.lstItemsCurrent), items);

        std::set<ItemPCMode> seen;
        for (const ItemPCModeData& held : tower.lstItemsCurrent) {
            EXPECT_GT(held.item, ItemPCMode::RegenHPLv3);
            // The insertion comes first so that every item is recorded; a repeat is accepted only
            // if the item is not unique.
            EXPECT_TRUE(seen.insert(held.item).second || !TowerRun::IsUnique(held.item));
        }
        // The schedule is resumed from the two numbers left in the tower data. Reach moves it
        // forward, so floors must be asked in rising order and once each.
        TowerRun::PickSchedule picks{ToInt(tower.lvCheckShowItem), ToInt(tower.step)};
        for (int floor = checkpoint; floor <= nextPick; ++floor) {
            EXPECT_EQ(picks.Reach(floor), floor == nextPick) << floor;
        }
        // Asking for floor 1 starts the same schedule afresh, with picks on 1 and 3 but not on 2.
        EXPECT_TRUE(picks.Reach(1) && !picks.Reach(2) && picks.Reach(3)) << "after a restart";
    }
}

TEST_F(ModeRules, TheSoulOfferIsWhatIsMissingOrElseAWholeSet) {
    VariableSystem::RankHeroStrongest = RankID::E;
    // A set is five souls. Owning 3 leaves 2 to offer, while 5 or more needs nothing and is
    // offered a whole set again.
    for (const auto& [owned, offered] : {std::pair{0, 5}, {3, 2}, {5, 5}, {9, 5}}) {
        VariableSystem::Souls(SoulsID::Soul1) = owned;
        EXPECT_EQ(SoulOffer::ForStrongestHero().countSoulNeed, offered) << owned;
    }
}

TEST_F(ModeRules, TheSoulOfferGoesByTheRankRecordedForTheStrongestHero) {
    // The hero's own rank and the recorded one are made to differ, so getting Soul2 shows that the
    // recorded rank decides.
    Hero(VariableSystem::IdHeroStrongestAll).rank = RankID::E;
    VariableSystem::RankHeroStrongest = RankID::D;
    const SoulOffer offer = SoulOffer::ForStrongestHero();
    EXPECT_EQ(offer.soulsID, SoulsID::Soul2);
    EXPECT_EQ(offer.countSoulNeed, 5);
    // The record is global, so it is put back to E and not left at D.
    VariableSystem::RankHeroStrongest = RankID::E;
}

TEST_F(ModeRules, AHeroPastEveryRowOfTheSoulTableIsOfferedNoneOfTheLastTier) {
    // An index far past the last row must end in a count of 0 and not in a read outside the table.
    DataCache::arrCharData.at(VariableSystem::IdHeroStrongestAll)->indexBreakthrough = 1000;
    const SoulOffer offer = SoulOffer::ForStrongestHero(SoulsID::Soul7);
    EXPECT_EQ(offer.soulsID, SoulsID::Soul7);
    EXPECT_EQ(offer.countSoulNeed, 0);
}

}  // namespace
