// The login gift, the star pass, the wheel, and the free and merged souls.
#include <algorithm>

#include "core/text/tr.h"
#include "data/data_cache.h"
#include "data/rewards/gifts.h"
#include "data/rewards/shop_tables.h"
#include "data/variable_system.h"
#include "playtest/content/content_check.h"

namespace {

constexpr int kCalendarDays = 28;
constexpr int kStarsInALevel = 3;

// The calendar gives a hero on its first and last day and goods on the days between. The two
// heroes have a table of their own, which is checked first since the second check reads from it.
void CheckLoginGift() {
    const auto& heroes = HeroGiftDaily::All();
    EachRow("login_heroes", heroes, 2, [](const HeroGiftDaily& hero, int) {
        // The gift names its hero twice, by row and by form, and both must agree. An idData
        // outside the hero table throws here and ends this check.
        Require(DataCache::HeroTable().at(hero.idData).charId == hero.heroId,
                "its row and its form are two heroes");
        Require(!Tr(hero.keyDesHero).empty(), "it needs a description");
    });
    EachRow(
        "login_gifts", GiftDailyData::All(), kCalendarDays, [&](const GiftDailyData& day, int row) {
            const GiftDaily& gift = day.giftDaily;
            const bool isLast = row == kCalendarDays - 1;
            Require(day.day == row + 1, "it is day {}", row + 1);
            if (row == 0 || isLast) {
                // isLast serves as the index: day 1 takes row 0 of login_heroes, and day 28 takes
                // row 1.
                Require(gift.type == ResourceGame::Hero && gift.heroId == heroes.at(isLast).heroId,
                        "it must give its hero of login_heroes");
            } else {
                // The comparison relies on the order of ResourceGame, where the goods stand before
                // Hero.
                Require(gift.type < ResourceGame::Hero && gift.value > 0, "it must give goods");
            }
            Require(gift.typeNextMonth < ResourceGame::Hero && gift.valueNextMonth > 0,
                    "later cycles must give goods");
            Require(!isLast || gift.typeNextMonth == ResourceGame::CoinPvp,
                    "the preview promises gems");
        });
}

// Compares the pass with the hero table in both directions. The two counters live outside the
// lambda because they carry over from row to row.
void CheckStarPass() {
    int before = 0;
    int heroesGiven = 0;
    EachRow("star_pass", BattlePassData::All(), kAnyCount, [&](const BattlePassData& step, int) {
        const int stars = step.valueCondition;
        // With before starting at 0, the first step needs at least one star. Each later one needs
        // strictly more than its predecessor.
        Require(stars > before && stars <= kStarsInALevel * VariableSystem::levelStoryLimit,
                "it must need more stars than the step before, and no more than there are");
        // Set even if the row has failed, so that each row is compared with its neighbour: of 10,
        // 50, 20, 30 only the 20 is reported.
        before = stars;
        for (const GiftDataPass& gift : {step.giftFree, step.giftGlory}) {
            if (gift.typeGift != TypeUnlock::Hero) {
                Require(gift.typeGift != TypeUnlock::VipMember && gift.valueGift > 0,
                        "it pays nothing");
                continue;
            }
            const CharacterData& hero = DataCache::HeroTable().at(gift.indexHero);
            Require(hero.typeUnlock == TypeUnlock::VipMember && hero.coinUnlock == stars,
                    "the hero table does not promise {} for {} stars", hero.name, stars);
            ++heroesGiven;
        }
    });
    // The rows have shown that each hero given is of kind VipMember. Equal totals are meant to
    // show that none of that kind was left out.
    Require(heroesGiven == std::ranges::count(DataCache::HeroTable(), TypeUnlock::VipMember,
                                              &CharacterData::typeUnlock),
            "every hero of the pass needs one step");
}

void CheckWheel() {
    EachRow("wheel", WheelSlice::All(), kAnyCount, [](const WheelSlice& slice, int) {
        // The value is an amount for goods but a row of the hero table for a hero. So 0 is no
        // prize as goods, yet a valid hero.
        const bool isGoods = slice.type <= ResourceGame::CoinPvp && slice.value > 0;
        const bool isHero = slice.type == ResourceGame::Hero && slice.value >= 0 &&
                            slice.value < std::ssize(DataCache::HeroTable());
        Require(slice.Probability > 0 && (isGoods || isHero), "it needs a chance and a prize");
    });
}

void CheckSouls() {
    // One chance fewer than there are kinds, as n kinds have n - 1 steps between them. A chance of
    // 1 is allowed, one of 0 is not.
    EachRow("soul_merge", SoulMergeChances(), kSoulKinds - 1,
            [](float chance, int) { Require(chance > 0 && chance <= 1, "it must be a fraction"); });
    EachRow("free_souls", FreeSoulData::All(), kAnyCount, [](const FreeSoulData& offer, int) {
        // The wait must stay below a full day: 23 passes, 24 does not.
        Require(offer.timeWait > 0 && offer.timeWait < 24, "its countdown shows no days");
    });
}

const Register<ContentCheck> checks{{"login-gift", CheckLoginGift},
                                    {"star-pass", CheckStarPass},
                                    {"wheel", CheckWheel},
                                    {"souls", CheckSouls}};

}  // namespace
