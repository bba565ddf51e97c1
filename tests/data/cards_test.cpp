/*
 * Checks the rules of collectible cards: how they are rolled, worn, combined into bonuses, sold,
 * saved and loaded. Cards live in the shared list LstItem; Roll adds one through the normal chest
 * path, while Wear pushes worn cards straight into it to set up a bonus. Item rows from the
 * configuration have a roll of their own with different odds, and are tested apart from the
 * player's ItemProgress cards. Several tests reload the stored data in the middle, to tell what
 * was saved from what was merely in memory.
 */
#include "data/cards/cards.h"

#include <map>
#include <set>

#include "data/cards/card_tables.h"
#include "data/player.h"
#include "data/rewards/shop_tables.h"
#include "engine/base/random.h"
#include "menu/hub/form_menu.h"
#include "support/data_test.h"

namespace {

using enum StarType;
using VariableSystem::LstItem;

class CardRules : public DataTest {
protected:
    static CardPtr Roll(StarType star, bool isTutorial = false) {
        // The first star has a chance of 0 and the second of 1, so the requested star is certain
        // while everything else stays random.
        const DataChests chest{.arrPercentRd = {0, 1}, .cardStarsRd = {TwoStars, star}};
        VariableSystem::AddItem(ItemProgress::Random(chest, isTutorial));
        return LstItem.back();
    }

    // Bypasses Cards::Equip, so no free slot is asked for. The cards name no hero, and the tests
    // find them on Hero(0).
    static void Wear(int count, SetType set, StarType star, PassiveSkillType passive = {}) {
        for (int i = 0; i < count; ++i) {
            LstItem.push_back(
                std::make_shared<ItemProgress>(ItemProgress{.IsEquipped = true,
                                                            .StarType = star,
                                                            .SetType = set,
                                                            .PassiveSkillType = passive}));
        }
    }
};

TEST_F(CardRules, ARollHasItsStarsNumberOfDifferentLinesWithinTheirRanges) {
    for (const auto [star, lines] : {std::pair{OneStar, 1u}, {ThreeStars, 2u}, {FiveStars, 3u}}) {
        for (int roll = 0; roll < 20; ++roll) {
            std::set<AttributeType> kinds;
            // The pointer returned by Roll may be gone before the body runs; the lines stay valid
            // because LstItem still holds the card.
            for (const ItemAttributes& line : Roll(star)->lstAttributes) {
                kinds.insert(line.attType);
                EXPECT_GE(line.valIncrease, line.minValRandom);
                EXPECT_LE(line.valIncrease, line.maxValRandom);
            }
            // A set drops duplicates, so this fails if a kind came twice as well as when the
            // number of lines is wrong.
            EXPECT_EQ(kinds.size(), lines);
        }
    }
}

TEST_F(CardRules, EachStarHasItsOwnLinesOnOfferAndAStarBeyondFiveNone) {
    const auto& offers = ListItem::GetItemConfig(0).lstAttStars;
    EXPECT_EQ(ListItem::GetListItemAtt(0, FiveStars).front().maxValRandom,
              offers[4].front().maxValRandom);
    EXPECT_EQ(ListItem::GetListItemAtt(0, OneStar).size(), 4u);
    // FiveStars is index 4, so 5 is the first value past the table and must give an empty list.
    EXPECT_TRUE(ListItem::GetListItemAtt(0, static_cast<StarType>(5)).empty());
}

TEST_F(CardRules, AStarBeyondFiveHasThreeLinesAndAClearFrame) {
    for (const int star : {5, 9}) {
        // Past the last star the line count stays at that of five stars, but the colour falls to
        // transparent black instead of the five-star frame.
        EXPECT_EQ(ItemProgress::LinesByStar(static_cast<StarType>(star)), 3) << star;
        const Color frame = ExtentionsItem::GetColorByStars(static_cast<StarType>(star));
        EXPECT_EQ(frame.a, 0) << star;
        EXPECT_EQ(frame.r + frame.g + frame.b, 0) << star;
    }
}

TEST_F(CardRules, APassiveIsAWeightedDrawOfFiveEqualShares) {
    // The passive is the fourth draw of a roll, after the set, the kind and the star.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        // A copy taken after seeding and before the roll, so it repeats the card's draws without
        // using them up.
        RandomGenerator replay = Random::Rules();
        const CardPtr card = Roll(FiveStars);
        replay.Value();
        // The kind is drawn from raw bits and not from a fraction, so the replay has to advance in
        // the same way to stay in line.
        replay.NextBits();
        replay.Value();
        // A draw of 0.5 gives 2.5 and so share 2. The limit of 4 covers a draw of exactly 1, which
        // would otherwise give 5.
        const int share = std::min(4, static_cast<int>(replay.Value() * 5));
        EXPECT_EQ(ToIndex(card->PassiveSkillType), share) << seed;
    }
}

TEST_F(CardRules, ARollOfAnyStarsReachesEveryNumberWithItsLines) {
    std::set<StarType> stars;
    for (int roll = 0; roll < 200; ++roll) {
        ItemProgress card = *ItemProgress::Random();
        stars.insert(card.StarType);
        const int lines = card.LimitLine;
        // Cleared and computed again, to show that the limit follows from the star alone and
        // matches what the roll stored.
        card.LimitLine = 0;
        card.GetLimitLine();
        EXPECT_EQ(card.LimitLine, lines);
        EXPECT_EQ(std::ssize(card.lstAttributes), lines);
    }
    // All five stars must turn up within the 200 rolls, otherwise the loop would not have covered
    // each line count.
    EXPECT_EQ(stars.size(), 5u);
}

TEST_F(CardRules, ARowTakesTheLinesOfItsStarsAndItsSetsBonusWithoutTheStarFactor) {
    for (const auto [star, lines] :
         {std::pair{OneStar, 1}, {TwoStars, 1}, {ThreeStars, 2}, {FourStars, 2}, {FiveStars, 3}}) {
        Item row{.setType = SetType::MANGA, .StarType = star};
        row.GetLimitLine();
        EXPECT_EQ(row.limitLine, lines);
        row.GetAttBySet();
        // Called twice on purpose: the bonus is set and not added, so ATK stays 0.2 instead of
        // becoming 0.4. It is also the same for each star in the loop.
        row.GetAttBySet();
        EXPECT_FLOAT_EQ(row.dictAttBySet.ATK, 0.2f);
        EXPECT_FLOAT_EQ(row.dictAttBySet.HP, 0.3f);
    }
    Item beyond{.setType = SetType::NONE};
    beyond.GetAttBySet();
    EXPECT_EQ(beyond.dictAttBySet.ATK + beyond.dictAttBySet.HP, 0);
}

TEST_F(CardRules, ARowIsPutOnOnce) {
    const Tracked listener;
    int changes = 0;
    ListItem::onChangeInventory.Connect(listener, [&] { ++changes; });
    Item row;
    row.Use();
    // The second use finds the row already equipped, so no second change is announced.
    row.Use();
    EXPECT_TRUE(row.isEquipped);
    EXPECT_EQ(changes, 1);
}

TEST_F(CardRules, TheBaseRowIsBlankWhateverIsAskedFor) {
    const Item base = ExtentionsItem::GetItemBase(ListItem::All(), CardType::OnePunch, FiveStars);
    EXPECT_EQ(base.CardType, CardType::SpiritOfTheDragon);
    EXPECT_EQ(base.StarType, OneStar);
    EXPECT_EQ(base.Name, "SPIRIT OF THE DRAGON");
    EXPECT_TRUE(base.SprItem.empty());
    EXPECT_TRUE(base.tagCanUse.empty());
}

TEST_F(CardRules, ARowsOwnRollDrawsItsLinesByWeightWithRepeatsAndItsPassiveOverSixShares) {
    // A fixed seed makes the counts below the same on each run, so the tolerances cannot fail by
    // chance.
    Random::Seed(1);
    Item row{.StarType = FiveStars};
    // Entry 4 holds the five-star lines. Weights of 1 and 3 give Hp a quarter of the draws and Atk
    // three quarters; the two lines without a percent should never appear.
    row.lstAttStars[4] = {
        ItemAttributes{
            .attType = AttributeType::Hp, .percent = 1, .minValRandom = 10, .maxValRandom = 20},
        ItemAttributes{
            .attType = AttributeType::Atk, .percent = 3, .minValRandom = 1, .maxValRandom = 2},
        ItemAttributes{.attType = AttributeType::Energy},
        ItemAttributes{.attType = AttributeType::Speed}};
    std::map<AttributeType, int> lines;
    std::map<int, int> passives;
    bool repeated = false;
    for (int roll = 0; roll < 3000; ++roll) {
        row.Random();
        ASSERT_EQ(row.limitLine, 3);
        ASSERT_EQ(row.lstAttributes.size(), 3u);
        std::set<AttributeType> kinds;
        for (const ItemAttributes& line : row.lstAttributes) {
            ++lines[line.attType];
            kinds.insert(line.attType);
            EXPECT_GE(line.valIncrease, line.minValRandom);
            EXPECT_LE(line.valIncrease, line.maxValRandom);
        }
        // With three lines drawn from two possible kinds, a row must repeat at least one of them.
        repeated |= kinds.size() < 3;
        ++passives[row.passiveSkillType];
    }
    // Lines of no weight never come, and one line may come more than once on a row.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_TRUE(repeated);
    // 3000 rows hold 9000 lines, about 2250 Hp and 6750 Atk, hence a ratio near 3.
    EXPECT_NEAR(lines[AttributeType::Atk] / double(lines[AttributeType::Hp]), 3, 0.3);
    // Each passive has one share of six, and the share with no passive of its own goes to Angry.
    ASSERT_EQ(passives.size(), 5u);
    // 3000 rolls over six shares make 500 for each passive, and Angry's two shares make 1000.
    for (int passive = 1; passive < 5; ++passive) EXPECT_NEAR(passives[passive], 500, 75);
    EXPECT_NEAR(passives[ToIndex(PassiveSkillType::Angry)], 1000, 100);
}

TEST_F(CardRules, TheTutorialsCardFitsTheFirstHeroAndSurvivesARestart) {
    const CardPtr card = Roll(FourStars, true);
    EXPECT_TRUE(DataExtenstions::CheckTagsUseCard(*card, Hero(0)));
    ASSERT_TRUE(Cards::Equip(*card, Hero(0)));

    // Loads the saved state again, so the card checked below was rebuilt from storage and is
    // compared with the one rolled before.
    GameData::Load();
    const CardPtr loaded = Cards::WornBy(Hero(0)).at(0);
    EXPECT_FLOAT_EQ(loaded->dictAttBySet.ATK, 0.15f);
    EXPECT_FLOAT_EQ(loaded->dictAttBySet.HP, 0.225f);
    // at(1) throws if the second line was lost in saving, where plain indexing would read past the
    // end.
    EXPECT_EQ(loaded->lstAttributes.at(1).valIncrease, card->lstAttributes[1].valIncrease);
    EXPECT_TRUE(Cards::WornBy(Hero(1)).empty());
}

TEST_F(CardRules, OnlyTheLargestGroupOfOneSetAndStarGivesABonus) {
    Wear(2, SetType::GOD, FourStars);
    Wear(1, SetType::GOD, OneStar);
    // Three cards of one set are worn, but their stars differ, so the largest group has two and
    // earns nothing.
    EXPECT_FALSE(DataExtenstions::OnCheckActiveAttBySet(Hero(0)));

    Wear(3, SetType::DRAGON, OneStar);
    // Brings the four-star GOD group to three as well, level with the one-star DRAGON group.
    Wear(1, SetType::GOD, FourStars);
    EXPECT_FLOAT_EQ(Cards::SetBonusOf(Hero(0)).ATK, 0.135f);
    EXPECT_FLOAT_EQ(Cards::SetBonusOf(Hero(0)).HP, 0.15f);

    Wear(1, SetType::DRAGON, OneStar);
    // A fourth DRAGON card breaks the tie: group size decides, even against a group with more
    // stars.
    EXPECT_EQ(DataExtenstions::OnCheckActiveAttBySet(Hero(0)),
              (ActiveSet{SetType::DRAGON, OneStar}));
}

TEST_F(CardRules, APassiveCountsAtItsBestStarFromThreeUp) {
    using enum PassiveSkillType;
    Wear(1, SetType::GOD, FiveStars, Hakai);
    Wear(1, SetType::GOD, ThreeStars, Hakai);
    Wear(1, SetType::GOD, TwoStars, HurryUp);
    const PassiveStars passives = Player::GetPassiveSkill(Hero(0));
    // Hakai is worn at five and at three stars and gives one value, not a sum. HurryUp at two
    // stars is below the threshold, and -1 marks a passive that is not active.
    EXPECT_EQ(DataExtenstions::OnCheckPassive(passives, Hakai), 0.1f);
    EXPECT_EQ(DataExtenstions::OnCheckPassive(passives, HurryUp), -1);
}

TEST_F(CardRules, AFullHeroTakesNoMore) {
    Wear(Hero(0).slotEquip, SetType::GOD, OneStar);
    EXPECT_FALSE(Cards::Equip(*Roll(OneStar), Hero(0)));
    Cards::Unequip(*LstItem.front());
    // The front card was one of those worn, and the back is the rolled card refused above, which
    // stayed in the list and now fits.
    EXPECT_TRUE(Cards::Equip(*LstItem.back(), Hero(0)));
}

TEST_F(CardRules, TheDevelopersResetLeavesNoCardBehind) {
    Roll(OneStar);
    // One loose and one worn card exist before the reset, so both kinds have to go.
    EXPECT_TRUE(Cards::Equip(*Roll(FiveStars), Hero(0)));
    FormMenu::ResetItem();
    // Reads the stored data again; without this an emptied list in memory could hide cards still
    // saved.
    VariableSystem::Reload();
    EXPECT_TRUE(LstItem.empty());
    EXPECT_FALSE(DataExtenstions::OnCheckActiveAttBySet(Hero(0)));
}

TEST_F(CardRules, ACardHeldThroughALateConfigurationSellsExactlyOnce) {
    const CardPtr card = Roll(FiveStars);
    // The pointer was taken before the reload, and the sale must still find the card it stands
    // for.
    VariableSystem::Reload();
    EXPECT_EQ(Cards::Sell(card), 2000);
    EXPECT_EQ(Cards::Sell(card), 0);
    // One sale of 2000 on top of the 600 held before; a second payment would show as 4600.
    EXPECT_EQ(VariableSystem::Coins.Get(), 2600);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerItems"), "[]");
}

TEST_F(CardRules, AnUnreadableListIsNotOverwrittenUntilTheCardsChange) {
    // Three kinds of damage: text that is cut off, valid JSON with an empty entry, and an entry
    // that parses but is refused for its ID.
    for (const char* damaged : {"[{\"ID\":3,", "[null]", "[{\"ID\":31}]"}) {
        PlayerPrefs::SetString("PlayerItems", damaged);
        GameData::Load();
        EXPECT_TRUE(LstItem.empty());
        // Loading must leave the stored text untouched, since saving the empty list at once would
        // wipe out cards that might still be recovered.
        EXPECT_EQ(PlayerPrefs::GetString("PlayerItems"), damaged);
    }
}

}  // namespace
