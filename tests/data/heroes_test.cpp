/*
 * Checks how a hero's record is loaded, saved, copied, ranked and listed. Many tests write raw
 * values to the preference stores under keys ending in the hero's row, call
 * DataCache::GetDataChar() to rebuild the records from them, and read the outcome through
 * Hero(row), so the writes have to come before the load. Others fill rows in memory with Own and
 * ask for battle power, the strongest hero or a sorted list. Tests that change the hero table or
 * the online configuration put them back at the end.
 */
#include "data/heroes/heroes.h"

#include "core/text/tr.h"
#include "data/cards/item_progress.h"
#include "data/data_extenstions.h"
#include "data/heroes/data_avt_show_heroes.h"
#include "data/heroes/data_ingame.h"
#include "data/heroes/ranks.h"
#include "data/modes/leagues.h"
#include "online/qx_interface.h"
#include "support/data_test.h"

namespace {

class HeroRules : public DataTest {
protected:
    /// 8000 battle power before the rank's factor.
    static CharacterData& Own(int row, RankID rank) {
        // Assigning a whole record resets the members not named here to their defaults, so a
        // breakthrough left in the row cannot alter the battle power. The reference returned is to
        // the row itself, which lets a caller go on to change one member.
        return Hero(row) = {
                   .id = row, .rank = rank, .maxHp = 1000, .damage = 100, .isUnlock = true};
    }
};

TEST_F(HeroRules, SkillsRiseAtTheirThresholds) {
    const auto at = [](int level) {
        CharacterData hero{.level = level, .levelMax = 200};
        hero.DeriveSkills();
        return hero;
    };
    for (const auto [level, skills] : {std::pair{4, 1}, {5, 2}}) {
        const CharacterData hero = at(level);
        EXPECT_EQ(
            std::vector({hero.levelSkill1, hero.levelPower1, hero.levelPower2, hero.levelTele}),
            std::vector(4, skills))
            << level;
    }

    const CharacterData hero = at(50);
    EXPECT_EQ(hero.levelSkill1, 6);
    EXPECT_EQ(hero.kiUsingSkill1, 10);
    EXPECT_EQ(hero.levelPower1, 4);
    EXPECT_EQ(hero.kiUsingPower1, 91);
    EXPECT_FLOAT_EQ(hero.timeCdPower1, 4.9f);
    EXPECT_EQ(hero.maxLvPower2, 9);
}

TEST_F(HeroRules, StatsGrowWithTheLevelUpToTheirCaps) {
    CharacterData hero{.maxSpeed = 14, .level = 8};
    EXPECT_EQ(DataExtenstions::GetHP(hero), 8100);
    EXPECT_EQ(DataExtenstions::GetSpeed(hero, 1000), 13000);
    EXPECT_EQ(DataExtenstions::GetPower(hero), 200);
    hero.factorIncKI = -5;
    EXPECT_EQ(DataExtenstions::GetPower(hero), 150);
}

TEST_F(HeroRules, OddSavedValuesAreReadSafely) {
    // Ownership is stored as text. Blanks around it and letter case do not matter, and a word such
    // as yes counts as not owned.
    for (const auto [text, isOwned] : {std::pair{" TRUE ", true}, {"True", true}, {"yes", false}}) {
        ObscuredPrefs::SetString("Char_Unlock_1", text);
        DataCache::GetDataChar();
        EXPECT_EQ(Hero(1).isUnlock, isOwned) << text;
    }
    ObscuredPrefs::SetInt("Char_Level_0", 9999);
    ObscuredPrefs::SetInt("Char_Level_1", -3);
    ObscuredPrefs::SetInt("Char_IndexBreakthrough_0", 9999);
    DataCache::GetDataChar();
    EXPECT_EQ(Hero(0).level, Hero(0).levelMax);
    EXPECT_EQ(Hero(1).level, 0);
    EXPECT_NO_THROW(VariableSystem::GetStrongestHeroBP());
}

TEST_F(HeroRules, ASaveBuildsNewRecordsAndLeavesOldOnesReadable) {
    // SaveDataChar puts a freshly derived record in the table instead of changing the old one.
    // Whoever still holds the old pointer keeps reading its earlier skills: 1 there, 2 in the new
    // record for level 5.
    const HeroPtr held = DataCache::arrCharData[0];
    const LevelPtr heldLevel = DataCache::arrLevelData[1];
    held->level = 5;
    DataCache::SaveDataChar(0);
    // Levels are numbered from 1 and the list from 0: saving level 2 unlocks entry 1 and leaves
    // entry 2 locked.
    DataCache::SaveLevelData(2);

    EXPECT_EQ(Hero(0).levelSkill1, 2);
    EXPECT_EQ(held->levelSkill1, 1);
    EXPECT_TRUE(DataCache::arrLevelData[1]->isUnlock);
    EXPECT_FALSE(heldLevel->isUnlock || DataCache::arrLevelData[2]->isUnlock);
}

TEST_F(HeroRules, AKeptCopyTakesTheHerosProgressButNotItsFormNorItsDerivedSkills) {
    Hero(3).level = 50;
    Hero(3).rank = RankID::SS;
    Hero(3).charId = CharacterID::VegetaNormal;
    Hero(3).kiUsingSkill1 = 10;
    const HeroPtr copy = DataCache::GetDataChar(3);
    EXPECT_EQ(copy->id, 3);
    EXPECT_EQ(copy->level, 50);
    EXPECT_EQ(copy->rank, RankID::SS);
    EXPECT_EQ(copy->charId, CharacterID::GokuNormal);
    EXPECT_EQ(copy->kiUsingSkill1, 15);
    EXPECT_TRUE(copy->lstSkillData.empty());
    DataCache::SaveDataChar(3);
    EXPECT_EQ(copy->level, 50) << "a save leaves the copy alone";
    EXPECT_NE(copy, DataCache::arrCharData[3]);
}

TEST_F(HeroRules, HeroesSoldForMoneyOrInAFlashSaleAreOwnedFromTheStart) {
    // The shipped table sells no hero so; two rows are lent to it for the test.
    auto& table = const_cast<std::vector<CharacterData>&>(DataCache::HeroTable());
    const std::vector<CharacterData> kept = table;
    table[3].typeUnlock = TypeUnlock::Dollar;
    table[4].typeUnlock = TypeUnlock::Flashsale;
    // The way a hero is sold outweighs the save: row 4 is owned although its stored flag says
    // False.
    ObscuredPrefs::SetString("Char_Unlock_4", "False");
    DataCache::GetDataChar();
    EXPECT_TRUE(Hero(3).isUnlock && Hero(4).isUnlock);
    EXPECT_FALSE(Hero(5).isUnlock);
    // The rows go back before the load, because the load reads the table. A failed EXPECT does not
    // leave the test, so this point is reached even then; an ASSERT above would skip it.
    table = kept;
    DataCache::GetDataChar();
}

TEST_F(HeroRules, EachHerosCardsAreKeptWithItInThePlainStore) {
    PlayerPrefs::SetString("CharListItem_2", R"([{"ID":3,"Name":"Fang","IsEquipped":true}])");
    DataCache::GetDataChar();
    ASSERT_EQ(Hero(2).lstItemEquips.size(), 1u);
    EXPECT_EQ(Hero(2).lstItemEquips[0]->Name, "Fang");
    EXPECT_TRUE(Hero(1).lstItemEquips.empty());

    // Saving one hero leaves the other lists unwritten, so row 1 still has no text. Saving them
    // all writes an empty list as [].
    DataCache::SaveDataChar(2);
    EXPECT_EQ(PlayerPrefs::GetString("CharListItem_1"), "");
    DataCache::SaveDataChar();
    EXPECT_EQ(PlayerPrefs::GetString("CharListItem_1"), "[]");
    DataCache::GetDataChar();
    ASSERT_EQ(Hero(2).lstItemEquips.size(), 1u);
    EXPECT_EQ(Hero(2).lstItemEquips[0]->ID, 3);
}

TEST_F(HeroRules, TheSavedBattlePowerStopsGrowingAtTheTopRanks) {
    using enum RankID;
    // The factor is 1 for E, 1.2 for A and 1.5 for SSL, and BE gets no more than SSL. BE1 and B2
    // fall back to the plain 8000.
    for (const auto [rank, power] :
         {std::pair{E, 8000}, {A, 9600}, {SSL, 12000}, {BE, 12000}, {BE1, 8000}, {B2, 8000}}) {
        EXPECT_EQ(Ranks::BattlePower(Own(0, rank)), power) << EnumName(rank);
    }
    // ConvertBP follows another scale, on which BE still gains: 8000 times 1.6 is 12800.
    EXPECT_NEAR(Heroes::ConvertBP(Own(0, BE)), 12800, 0.01);
}

// The three orders agree up to SSL and part above it: saved stays at 18 and drops to 0 for BE1,
// ratio stops at 20, and only sorted tells BE1 from BE. The stray ranks B2 and SL2 count as 0 in
// all three.
TEST(RankOrders, EachOrderTreatsTheTopAndTheStrayRanksItsOwnWay) {
    using enum RankID;
    struct Row {
        RankID rank;
        int saved, ratio, sorted;
    };
    for (const auto [rank, saved, ratio, sorted] : {Row{E, 0, 0, 0},
                                                    {B1, 7, 7, 7},
                                                    {A, 8, 8, 8},
                                                    {SSL, 18, 18, 18},
                                                    {SSL1, 18, 19, 19},
                                                    {BE, 18, 20, 20},
                                                    {BE1, 0, 20, 21},
                                                    {B2, 0, 0, 0},
                                                    {SL2, 0, 0, 0}}) {
        EXPECT_EQ(Ranks::SetValueRank(rank), saved) << EnumName(rank);
        EXPECT_EQ(DataExtenstions::GetRatioBP(rank), ratio) << EnumName(rank);
        EXPECT_EQ(Ranks::Order(rank), sorted) << EnumName(rank);
    }
}

TEST(DataHelpers, IncrementCountsFromOneAndANumberIsItsForm) {
    std::map<SetType, int> counts;
    DataExtenstions::Increment(counts, SetType::GOD);
    DataExtenstions::Increment(counts, SetType::GOD);
    DataExtenstions::Increment(counts, SetType::EARTH);
    EXPECT_EQ(counts, (std::map<SetType, int>{{SetType::EARTH, 1}, {SetType::GOD, 2}}));
    EXPECT_EQ(DataExtenstions::ConvertCharacterID(117), CharacterID::OnePunchMan);
}

TEST_F(HeroRules, ANumberBeyondItsListHasItsOwnSetNameAndTheFirstSpecialsName) {
    EXPECT_EQ(DataExtenstions::ConvertNameSet(SetType::NONE), "NONE");
    EXPECT_EQ(DataExtenstions::ConvertNameSet(SetType::ONEPUNCH), "ONE PUNCH");
    EXPECT_EQ(DataExtenstions::ConvertNameSet(static_cast<SetType>(12)), "12");
    const auto beyond = static_cast<SkillSpecialID>(18);
    EXPECT_EQ(DataExtenstions::GetSpecialNameSkill(beyond),
              DataExtenstions::GetSpecialNameSkill(SkillSpecialID::Kaioken));
    // The two fallbacks differ: a stray number gets the same name as Kaioken, but its description
    // is the bare word, not Kaioken's description.
    EXPECT_EQ(DataExtenstions::GetSpecialDesSkill(beyond), Tr(Key::Kaioken));
    EXPECT_NE(DataExtenstions::GetSpecialDesSkill(SkillSpecialID::Kaioken), Tr(Key::Kaioken));
}

TEST_F(HeroRules, EachLoadOfTheAvatarsAppendsThemAllInTheirOrderAgain) {
    using DataAvtShowHeroes::lstSprAvtHeroes;
    lstSprAvtHeroes.clear();
    DataAvtShowHeroes::LoadData();
    const std::vector<CharacterID> once = lstSprAvtHeroes;
    ASSERT_FALSE(once.empty());
    DataAvtShowHeroes::LoadData();
    // This has to stop the test on failure, because the three-iterator std::equal below relies on
    // the second range being long enough.
    ASSERT_EQ(lstSprAvtHeroes.size(), 2 * once.size());
    EXPECT_TRUE(std::equal(once.begin(), once.end(), lstSprAvtHeroes.begin() + std::ssize(once)));
}

TEST_F(HeroRules, TheStrongestIsTheFirstAmongEqualsAndLeaguesIgnoreBreakthroughs) {
    Own(0, RankID::E);
    Own(1, RankID::SSL);
    Own(2, RankID::BE);
    VariableSystem::GetStrongestHeroBP();
    EXPECT_EQ(VariableSystem::IdHeroStrongestAll.Get(), 1);

    // Breakthrough 2 uses entry 1 of the table and lifts hero 2 above its tie with hero 1 at
    // 12000. The league lookups leave the breakthrough out: with both ranks allowed the tie is
    // back and hero 1 wins, and hero 2 is chosen once SSL is barred.
    Hero(2).indexBreakthrough = 2;
    VariableSystem::GetStrongestHeroBP();
    EXPECT_EQ(VariableSystem::StrongestHeroBP.Get(),
              ToInt(12000 * DataIngame::dataBreakThrough()[1].factorBP));
    EXPECT_EQ(VariableSystem::GetStrongestHeroBP({.rankCanPlay = {RankID::SSL, RankID::BE}}), 1);
    EXPECT_EQ(VariableSystem::GetStrongestHeroBP({.rankCanPlay = {RankID::E, RankID::BE}}), 2);
}

TEST_F(HeroRules, ListsPutTheHighestFirstAndTheLaterAmongEquals) {
    Own(0, RankID::A);
    Own(1, RankID::SS);
    Own(2, RankID::E1);
    Own(3, RankID::A).level = 1;
    // SS leads, then the two A heroes with the later row 3 before row 0, then E1. By level, hero 3
    // comes first and the others, equal in level, again run from the last row down.
    const std::vector<int> owned = Heroes::Filtered(Heroes::Filter::Owned);
    EXPECT_EQ(owned, (std::vector{1, 3, 0, 2}));
    EXPECT_EQ(Heroes::Sorted(owned, Heroes::Sort::ByLevel), (std::vector{3, 2, 1, 0}));
    EXPECT_EQ(Heroes::Sorted(owned, Heroes::Sort::Default), (std::vector{0, 1, 2, 3}));
}

TEST_F(HeroRules, EachStarterIsWonWhereTheStoryMeetsIt) {
    for (const int row : {38, 44, 50}) {
        const int level = DataExtenstions::GetLevelUnlockHeroes(Hero(row).charId);
        // The level number counts from 1, hence the minus one, and at() throws on a number outside
        // the list instead of reading past it.
        EXPECT_EQ(DataCache::arrLevelData.at(level - 1)->charId, Hero(row).charId);
    }
}

TEST_F(HeroRules, TheHeroEventsHeroesComeFromTheTemplateInForce) {
    QX_Interface& config = *QX_Interface::current;
    config.template1_RankA = ToIndex(CharacterID::GokuSSJ1);
    config.template1_RankSL = ToIndex(CharacterID::GokuSSJ3);
    config.template2_RankS = ToIndex(CharacterID::VegetaNormal);
    EXPECT_TRUE(DataExtenstions::OnCheckHeroGiftEvent(CharacterID::GokuSSJ3));
    EXPECT_FALSE(DataExtenstions::OnCheckHeroGiftEvent(CharacterID::VegetaNormal));
    VariableSystem::IsChangeTemplate3Day = true;
    EXPECT_TRUE(DataExtenstions::OnCheckHeroGiftEvent(CharacterID::VegetaNormal));
    EXPECT_FALSE(DataExtenstions::OnCheckHeroGiftEvent(CharacterID::GokuSSJ1));
    config.template1_RankA = config.template1_RankSL = config.template2_RankS = 0;
}

}  // namespace
