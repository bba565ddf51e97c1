/*
 * Checks the league rules on the shared player data: which conditions open a league, how strong a
 * drawn bot is, what a match and a season pay, and how gift cards and server opponents are made.
 * Tests write wins, coins and hero flags straight into the global variables, the hero cache and
 * the preferences, then call one rule and compare exact numbers. Totals derived from the heroes
 * have to be recomputed after a hero changes and before a rule reads them. Cases within a test
 * share this state, so each sets or resets what the previous one left.
 */
#include "data/heroes/ranks.h"
#include "data/player.h"
#include "modes/league/contender.h"
#include "modes/league/gift_cards.h"
#include "modes/league/league_access.h"
#include "modes/league/league_bot.h"
#include "modes/league/league_rewards.h"
#include "online/net_controller.h"
#include "support/data_test.h"

using namespace VariableSystem;

namespace {

class Leagues : public DataTest {
protected:
    // Returns the cached hero itself, not a copy, so writing through the result changes the data
    // that every rule reads. The rank must have at least one hero, since the first is taken
    // unchecked.
    static CharacterData& HeroOfRank(RankID rank) {
        return *DataExtenstions::GetCharData(Ranks::HeroesInRank(rank).front());
    }
    // Each league has its own entry, found by adding the league's index to the key.
    static void SetWins(int league, int wins) {
        ObscuredPrefs::SetInt(KeyData::keyCountMatchWinLeague + league, wins);
    }
};

TEST_F(Leagues, AConditionHoldsFromItsExactThreshold) {
    HeroOfRank(RankID::SS).isUnlock = true;
    // The unlocked count is refreshed here because setting the flag alone does not update it; the
    // first two cases read 2, not 3.
    GetCountHeroesUnlocked();
    // Reaching level 21 means that 20 is passed and 21 is not, which is why the PassLevel cases
    // sit one below the number set here.
    LevelMax = 21;
    StrongestHeroBP = 900;
    SetWins(0, 5);

    using enum ConditionType;
    // Cases come mostly in pairs, the last value that holds beside the first that fails. An empty
    // second value must match no rank.
    const std::pair<ConditionLeague, bool> cases[] = {
        {{NeedHaveHero, "2", ""}, true},
        {{NeedHaveHero, "3", ""}, false},
        {{PassLevel, "20", ""}, true},
        {{PassLevel, "21", ""}, false},
        {{PassPointNextLeague, "5", ""}, true},
        {{PassPointNextLeague, "6", ""}, false},
        {{ConditionType::StrongestHeroBP, "900", ""}, true},
        {{ConditionType::StrongestHeroBP, "901", ""}, false},
        {{HaveHeroByRank, "S", ""}, true},
        {{HaveHeroByRank, "A", ""}, false},
        {{HaveHeroByRankOrRank, "U", "SS"}, true},
        {{HaveHeroByRankOrRank, "U", ""}, false}};
    for (const auto& [condition, holds] : cases) {
        EXPECT_EQ(LeagueAccess::Holds(condition, LuagueType::Amateur), holds)
            << EnumName(condition.conditionType) << " " << condition.value;
    }
    // Wins are counted in the league below. The first league has none, so even a threshold of 0
    // does not hold.
    EXPECT_FALSE(LeagueAccess::Holds({PassPointNextLeague, "0", ""}, LuagueType::Beginner));
}

// Leagues are opened in list order and nothing is undone between passes: heroes and wins given for
// one league remain for the next. Each league must still be closed before its own heroes and wins
// are added.
TEST_F(Leagues, CoinsAndWinsInTheLeagueBelowOpenEveryLeague) {
    LevelMax = levelStoryLimit;
    for (const League& league : League::All()) {
        EXPECT_FALSE(LeagueAccess::IsOpen(league)) << league.Name();
        for (const HeroPtr& hero : DataCache::arrCharData) {
            // Only heroes sold for coins are unlocked, which shows that no hero got by other means
            // is needed to open a league.
            if (hero->typeUnlock != TypeUnlock::Coin || !league.Admits(hero->rank)) continue;
            hero->isUnlock = true;
            hero->level = hero->levelMax;
        }
        // The first league gives -1 here and is skipped, as it has no league below to win in.
        if (const int below = ToIndex(league.luagueType) - 1; below >= 0) {
            SetWins(below, League::All()[below].pointNeedToNextLuague);
        }
        // Both totals are recomputed from the changed heroes before IsOpen is asked again.
        GetCountHeroesUnlocked();
        GetStrongestHeroBP();
        EXPECT_TRUE(LeagueAccess::IsOpen(league)) << league.Name();
    }
}

/// Draws opponents for the hero, and checks the numbers with which they would really fight.
void ExpectFairBots(const League& league, const CharacterData& hero, const BpOppnent& band) {
    LeagueMatch match;
    match.BPPlayer = LeagueBot::PowerOf(hero);
    match.typeOppnent = band.type;
    // Several draws are made because the opponent can differ from one to the next, and each has to
    // be within the limits.
    for (int draw = 0; draw < 4; ++draw) {
        LeagueBot::Draw(league, match);
        // A copy takes the bot's level, so the cached hero, which may also be the player's, keeps
        // its own.
        CharacterData bot = *DataCache::arrCharData.at(match.IdBot);
        bot.level = static_cast<int>(match.LevelBot);
        const double share = 1.0 * LeagueBot::PowerOf(bot) / match.BPPlayer;
        // Levels are whole steps, so a bot can miss its band by up to one. A band of 0.80 to 0.90
        // would accept shares between 0.74 and 0.96.
        constexpr double kOneLevel = 0.06;
        EXPECT_TRUE(league.Admits(bot.rank));
        EXPECT_GT(share, band.minValue - kOneLevel);
        EXPECT_LT(share, band.maxValue + kOneLevel);
        EXPECT_LE(match.BpBot, LeagueBot::PowerAtLastLevel(bot, Ranks::Order(bot.rank)));
    }
}

TEST_F(Leagues, ABotIsOfAnAdmittedRankAndAsStrongAsItsTypeSays) {
    for (const League& league : League::All()) {
        for (const RankID rank : league.rankCanPlay) {
            // This is a copy, so trying both ends of the level range leaves the cached hero as it
            // was.
            CharacterData hero = HeroOfRank(rank);
            for (const int level : {0, hero.levelMax}) {
                SCOPED_TRACE(fmt::format("{}, {} at {}", league.Name(), EnumName(rank), level));
                hero.level = level;
                for (const auto& band : league.lstBgOppnentData) ExpectFairBots(league, hero, band);
            }
        }
    }
}

TEST_F(Leagues, TheWinRateChoosesTheBotsType) {
    using enum TypeOppnent;
    // The limits are tested from both sides: 44 is still Weak, 45 to 49 is Normal and 50 is
    // already Strong.
    for (auto [rate, type] : {std::pair{44, Weak}, {45, Normal}, {49, Normal}, {50, Strong}}) {
        EXPECT_EQ(LeagueBot::TypeForWinRate(rate), type) << rate;
    }
}

TEST_F(Leagues, AWinPaysDoubleGemsAndCoinsWithinTheDaysLimits) {
    struct Case {
        int gemsToday, coinsToday, gems, coins;
    };
    LeagueMatch match;
    match.giftMatch = {.giftPvpCoins = 15, .giftCoins = 50, .PvpPoint = 7};
    // A win doubles the 15 gems to 30 and leaves the 50 coins as they are. With 480 gems already
    // paid today only 20 fit under 500. Coins are not cut to fit: at 799,990 the whole 50 is paid,
    // and only from 800,000 on is nothing paid.
    for (const Case& c : {Case{0, 0, 30, 50}, {480, 799'990, 20, 50}, {500, 800'000, 0, 0}}) {
        // The balances are cleared for each case, since Settle adds to them and the checks below
        // compare the whole balance.
        Coins = Gems = 0;
        PointPvp = 0;
        CoinPvpGiftInDay = c.gemsToday;
        CoinNormalGiftInPvp = c.coinsToday;
        const GiftMatch paid = LeagueRewards::Settle(match, true);
        EXPECT_EQ(std::tuple(paid.giftPvpCoins, paid.giftCoins), std::tuple(c.gems, c.coins));
        EXPECT_EQ(std::tuple(Gems.Get(), Coins.Get()), std::tuple(c.gems, c.coins));
        EXPECT_EQ(CoinPvpGiftInDay, c.gemsToday + c.gems);
        EXPECT_EQ(CoinNormalGiftInPvp, c.coinsToday + c.coins);
        EXPECT_EQ(PointPvp, 7);
    }
}

TEST_F(Leagues, TheSeasonPaysOnceAndOnlyThoseWhoHadPlayed) {
    const std::vector<LeagueData> few{{LuagueType::Beginner, 4, 3}};
    const std::vector<LeagueData> many{{LuagueType::Beginner, 30, 21}, {LuagueType::Amateur, 5, 5}};
    // Removes the mark that a season has been closed; while it is there, CloseSeason gives
    // nothing.
    const auto reopen = [] { ObscuredPrefs::DeleteKey(KeyData::keyEndSeasonPvp + 2); };

    // Closing with no matches pays nothing but still uses up the season, so the call after it,
    // which has matches to pay for, gets nothing either.
    EXPECT_FALSE(LeagueRewards::CloseSeason({}));
    EXPECT_FALSE(LeagueRewards::CloseSeason(many));

    reopen();
    // An empty result becomes a zero gift, so a refusal shows up as a failed comparison and not as
    // an exception.
    const GiftMatch least = LeagueRewards::CloseSeason(few).value_or(GiftMatch{});
    EXPECT_EQ(std::tuple(least.giftCoins, least.giftPvpCoins), std::tuple(2000, 2));

    // 10.5 and 3.75 gems are cut off league by league.
    reopen();
    // Cutting each league first gives 10 + 3 = 13, where cutting the sum of 14.25 would give 14.
    const GiftMatch earned = LeagueRewards::CloseSeason(many).value_or(GiftMatch{});
    EXPECT_EQ(std::tuple(earned.giftCoins, earned.giftPvpCoins), std::tuple(3350, 13));
}

TEST_F(Leagues, TheSecondCardIsMostlyTheLikelierOfTheTwoLeft) {
    int likelier = 0;
    for (int round = 0; round < 1000; ++round) {
        GiftCardDeck deck(LuagueType::Beginner, {0, 1, 0});
        ASSERT_EQ(deck.Take().typeCard, TypeCardGiftBox::PvpCoin);
        // The two declarations are evaluated from left to right, so second really is drawn before
        // third.
        const GiftCard second = deck.Take(), third = deck.Take();
        ASSERT_TRUE(deck.Cards().empty());
        likelier += second.percent > third.percent ? 1 : 0;
    }
    // The expected share is 70 percent. Over 1000 rounds the standard deviation is about 14.5, so
    // a margin of 60 is some four deviations and chance alone rarely fails the test.
    EXPECT_NEAR(likelier, 700, 60);
}

// A row with the player's own name gets a made-up name, and a country or avatar index beyond
// either end of its list becomes 0.
TEST_F(Leagues, AnOpponentFromTheServerIsNeverThePlayerNorOutsideTheLists) {
    ObscuredPrefs::SetString(KeyData::keyNamePlayer, "Ada");
    BoardRow row;
    row.Name = "Ada";
    row.IdNational = 9999;
    row.IdAvt = -4;
    const Contender bot = Contender::Like(row);
    EXPECT_TRUE(bot.name.starts_with("Stick")) << bot.name;
    EXPECT_EQ(std::tuple(bot.country, bot.avatar), std::tuple(0, 0));
}

}  // namespace
