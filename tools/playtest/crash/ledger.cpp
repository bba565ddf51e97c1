/*
 * Checks that what a save holds agrees with the marks it keeps of purchases and claims. `Endow`
 * gives a new save known amounts; `Audit` counts what differs from them and then lets each Explain
 * step take off what the marks account for. All steps work on one `Books`, where a balanced entry
 * disappears, so an empty map means that nothing is left over. The order matters towards the end:
 * the chests infer bought keys from the remainder, and the wheel infers its prize from whatever is
 * left after that.
 */
#include "playtest/crash/ledger.h"

#include <algorithm>
#include <map>
#include <string>

#include "data/data_cache.h"
#include "data/player.h"
#include "data/rewards/gifts.h"
#include "data/rewards/shop_tables.h"
#include "data/save/custom_player_prefs.h"
#include "playtest/report.h"

using namespace VariableSystem;

namespace {

constexpr int kFirstCoins = 200'000;
constexpr int kFirstGems = 3000;
// Enough for one opening of ten, with one key over for a single chest.
constexpr int kFirstKeys = 11;
constexpr int kStars = 110;
constexpr int kLevel = 7;

/// Goods by name. Whatever the marks explain is taken off, so that all must come to 0.
class Books {
public:
    void Count(const std::string& goods, int amount) {
        // Erasing at 0 keeps the rule that the rest relies on: what is in the map is out of
        // balance. Counting 500 coins and then explaining 500 leaves no entry.
        if ((unexplained[goods] += amount) == 0) unexplained.erase(goods);
    }
    // A gain explains a surplus, so it is subtracted, and a payment explains a lack, so it is
    // added. Spending 300 coins shows as -300 in the holdings, and `Paid` brings that back to 0.
    void Got(const std::string& goods, int amount) { Count(goods, -amount); }
    void Paid(const std::string& goods, int amount) { Count(goods, amount); }

    std::map<std::string, int> unexplained;
};

std::string SoulsOf(SoulsID tier) {
    return std::string(EnumName(tier));
}

std::string KeysOf(KeyType chest) {
    return fmt::format("{} keys", EnumName(chest));
}

std::string HeroOf(int row) {
    return fmt::format("hero {}", row);
}

void CountHoldings(Books& books) {
    books.Count("coins", Coins - kFirstCoins);
    books.Count("gems", Gems - kFirstGems);
    for (const SoulData& soul : SoulData::All())
        books.Count(SoulsOf(soul.soulId), Souls(soul.soulId));
    for (const KeyType chest : EnumValues<KeyType>()) books.Count(KeysOf(chest), ChestKeys(chest));
    // The loop counts the keys of each kind in full, so the endowed ones are taken off here.
    books.Got(KeysOf(KeyType::Common), kFirstKeys);
    for (const HeroPtr& hero : DataCache::arrCharData) {
        // The first hero and those that the story unlocks need no mark, so they stay out of the
        // books. Any other unlocked hero has to be explained by a gift or the wheel.
        const bool isFromStory = DataExtenstions::GetLevelUnlockHeroes(hero->charId) > 0;
        if (hero->isUnlock && hero->id != 0 && !isFromStory) books.Count(HeroOf(hero->id), 1);
    }
}

void ExplainQuests(Books& books) {
    const auto got = [&](const MissionReward& gift) {
        const bool isKeys = gift.typeReward == TypeReward::Key;
        const bool isCoins = gift.typeReward == TypeReward::Coins;
        // Whatever is neither keys nor coins is booked as gems. That holds as long as quests and
        // achievements pay no souls, which the content checks demand.
        books.Got(isKeys ? KeysOf(gift.keyType) : isCoins ? "coins" : "gems", gift.reward);
    };
    for (int row = 0; row < Mission::Count(); ++row) {
        if (Player::IsMissionCompleted(row)) got(Mission::GetConfig(row).missionReward);
    }
    for (int row = 0; row < Archievement::Count(); ++row) {
        if (Player::IsAchievementCompleted(row)) got(Archievement::GetConfig(row).archieReward);
    }
    // A save may have no such list yet; the test of `taken` in the loop then skips it.
    const auto taken = CustomPlayerPrefs::GetObjectValue<std::vector<bool>>("LstGiftedAllMission");
    for (std::size_t step = 0; taken && step < taken->size(); ++step) {
        books.Got(KeysOf(Mission::Track().at(step).keyType), Mission::Track().at(step).valGift);
    }
}

void ExplainGifts(Books& books) {
    const auto got = [&](const GiftDataPass& gift) {
        if (gift.typeGift == TypeUnlock::Hero) return books.Got(HeroOf(gift.indexHero), 1);
        const bool isSouls = gift.typeGift == TypeUnlock::Souls;
        const bool isCoins = gift.typeGift == TypeUnlock::Coin;
        books.Got(isSouls ? SoulsOf(gift.idSoul) : isCoins ? "coins" : "gems", gift.valueGift);
    };
    for (int step = 0; const BattlePassData& row : BattlePassData::All()) {
        if (ObscuredPrefs::GetBool(KeyData::keyGetFreeBattlePass + step)) got(row.giftFree);
        if (ObscuredPrefs::GetBool(KeyData::keyGetGloryBattlePass + step)) got(row.giftGlory);
        ++step;
    }

    // The clock never leaves the first day.
    const int days = ObscuredPrefs::GetInt(KeyData::keygiftDailyPresent);
    books.Got(HeroOf(HeroGiftDaily::All().front().idData), days);
    // The gift count and the mark of the day must be saved together. One without the other leaves
    // +1 or -1 under this name, even if the hero itself balances.
    books.Count("login gifts", days - ObscuredPrefs::HasKey(KeyData::keyPrevDay));
}

void ExplainSouls(Books& books) {
    for (const SoulData& soul : SoulData::All()) {
        const int row = ToIndex(soul.soulId);
        const int bought = SoulsBoughtInDay(soul.soulId);
        const bool hasWatched =
            !ObscuredPrefs::GetString(fmt::format("keyTimerSoul_{}", row)).empty();
        // The flag adds 1 for the soul that was watched for. It is left out of the price below, so
        // 3 bought and 1 watched explain 4 souls but only 3 payments.
        books.Got(SoulsOf(soul.soulId), bought + hasWatched);
        // Must match the choice of button in `BuySouls` of the crash sweep: even rows cost coins,
        // odd ones gems.
        if (row % 2 == 0) {
            books.Paid("coins", bought * soul.priceCoin);
        } else {
            books.Paid("gems", bought * soul.pricePvp);
        }
    }
}

/// Every card but the free one cost a key, and every key that nothing else explains cost gems.
void ExplainChests(Books& books) {
    const std::string keys = KeysOf(KeyType::Common);
    const bool hadFreeCard = PlayerPrefs::HasKey("freeOpenchest_0_finish_time");
    // With 13 cards, one of them free, 12 keys were spent. If none is left of the 11 endowed, the
    // books stood at -11 and now show 1: one key was bought. The cast keeps the subtraction
    // signed.
    books.Paid(keys, static_cast<int>(LstItem.size()) - hadFreeCard);
    // Only a surplus can be a purchase. A negative remainder means that keys went missing, and it
    // stays in the books for the audit to report.
    const int bought = books.unexplained.contains(keys) ? std::max(0, books.unexplained[keys]) : 0;
    books.Got(keys, bought);
    books.Paid("gems", bought * DataChests::All().front().priceByKeyOne);
}

/// The free spin leaves no mark of its slice, so what is left over must be the prize of one.
void ExplainWheel(Books& books) {
    const bool hasSpun = !ObscuredPrefs::GetString("nextspinFreeTIme").empty();
    // The count of spins and the mark of the free one must agree, whatever the prize was.
    books.Count("spins", CountSpinLuckyWheel - hasSpun);
    if (!hasSpun) return;
    for (const WheelSlice& slice : WheelSlice::All()) {
        // Each slice is tried on a copy, and the first that brings everything to 0 is taken. An
        // imbalance from elsewhere therefore makes all slices fail, which is why this step has to
        // run last.
        Books trial = books;
        if (slice.type == ResourceGame::Hero) {
            trial.Got(HeroOf(slice.value), 1);
        } else {
            trial.Got(slice.type == ResourceGame::Coin ? "coins" : "gems", slice.value);
        }
        if (!trial.unexplained.empty()) continue;
        books = trial;
        return;
    }
    // No slice fits, so an entry of its own tells the reader of the message that a prize was
    // expected too.
    books.Got("prizes of the wheel", 1);
}

}  // namespace

// The coins, gems and keys set here are the ones that `CountHoldings` takes off again, so both
// must use the same constants. Stars and level are not audited.
void Ledger::Endow() {
    Coins = kFirstCoins;
    Gems = kFirstGems;
    ChestKeys(KeyType::Common) = kFirstKeys;
    StarCollect = kStars;
    LevelMax = kLevel;
    ObscuredPrefs::Set(KeyData::keyTutorialInGame, 1);
    ObscuredPrefs::Set(KeyData::keyTutorialUpgrade, 1);
}

void Ledger::Audit() {
    Books books;
    CountHoldings(books);
    ExplainQuests(books);
    ExplainGifts(books);
    ExplainSouls(books);
    ExplainChests(books);
    ExplainWheel(books);
    if (books.unexplained.empty()) return;

    std::string list;
    // Shows the sign: +1 stands for goods that no mark explains, -300 for goods that the marks
    // promise but the save lacks.
    for (const auto& [goods, amount] : books.unexplained)
        list += fmt::format(" {:+} {},", amount, goods);
    // Drops the last comma. The list can't be empty here, as balanced books have already returned.
    list.pop_back();
    throw Failure("the save does not balance:{}", list);
}
