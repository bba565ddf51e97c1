/*
 * Keeps the rules by which the player's saved balances, souls, cards and hero records change, and
 * the start-up steps that bring them into use. `Init` loads the cards and resets the fight, then
 * hands over to `Reload`, which can run again later without counting another launch. Coins and
 * gems go through `ChangeBalance`, which stores the new amount and then signals it. The
 * strongest-hero searches read the hero list in `DataCache` and write what they find to saved
 * rows.
 */
#include "data/variable_system.h"

#include <algorithm>
#include <array>

#include "data/cards/cards.h"
#include "data/data_cache.h"
#include "data/heroes/ranks.h"
#include "data/modes/daily_challenge_data.h"
#include "data/modes/leagues.h"
#include "data/player.h"
#include "engine/base/math.h"
#include "online/log_manager.h"

namespace VariableSystem {
namespace {

using Count = Saved<int>;

constexpr std::array<Count, kSoulKinds> kSouls{
    Count{"keySoul1"}, Count{"keySoul2"}, Count{"keySoul3"}, Count{"keySoul4"}, Count{"keySoul5"},
    Count{"keySoul6"}, Count{"keySoul7"}, Count{"keySoul8"}, Count{"keySoul9"}, Count{"keySoul10"}};

constexpr std::array<Count, kSoulKinds> kSoulsBought{
    Count{"keySoul1BoughtInDay"}, Count{"keySoul2BoughtInDay"}, Count{"keySoul3BoughtInDay"},
    Count{"keySoul4BoughtInDay"}, Count{"keySoul5BoughtInDay"}, Count{"keySoul6BoughtInDay"},
    Count{"keySoul7BoughtInDay"}, Count{"keySoul8BoughtInDay"}, Count{"keySoul9BoughtInDay"},
    Count{"keySoul10BoughtInDay"}};

constexpr std::array kChestKeys{Count{"KeyChestCommon"}, Count{"KeyChestUnrare"},
                                Count{"KeyChestRare"}, Count{"KeyChestEpic"},
                                Count{"KeyChestLegendary"}};

// Lasts as long as the process, so a second `Reload` does not count as another launch.
bool isCountOpengame = false;

// The change comes in as a double so that the sum cannot overflow an `int` before it is brought
// back into range. Taking 700 from 600 logs an error and stores 0. The signal goes out last, so
// listeners read the new balance.
void ChangeBalance(const Count& balance, double change, const Signal<>& changed) {
    if (balance + change < 0)
        Log::Error("{} was taken from a balance of {}", -change, balance.Get());
    balance = std::max(0, ToInt(balance + change));
    changed.Emit();
}

// Relies on the ten kinds following one another in the enum. It guards the row lookups below,
// where `at` throws for an index outside the array.
bool IsSoul(SoulsID kind) {
    return kind >= SoulsID::Soul1 && kind <= SoulsID::Soul10;
}

/// A new save shows its starting values rather than leaving them implied.
void WriteBackAll(const auto&... rows) {
    (rows.WriteBack(), ...);
}

void ResetFightSetUp() {
    gameMode = GameMode::Story;
    diffMode = DifficultMode::Easy;
    levelCurrent = LevelMax;
    idEnemyVerus = 0;
    IsSelectedMap = false;
}

void CountLaunch() {
    // `exchange` hands back the old value, so only the first call gets past this line.
    if (std::exchange(isCountOpengame, true)) return;
    ++CountOpenGame;
    CountMatchShowPush = 0;
}

}  // namespace

// `kHeroRow` holds this function rather than a number, because the range is a compile-time
// constant and the table's size is known only at run time.
int CountHeroRows() {
    return static_cast<int>(DataCache::HeroTable().size());
}

const Saved<int>& Souls(SoulsID kind) {
    return kSouls.at(ToIndex(kind));
}

const Saved<int>& SoulsBoughtInDay(SoulsID kind) {
    return kSoulsBought.at(ToIndex(kind));
}

const Saved<int>& ChestKeys(KeyType kind) {
    return kChestKeys.at(ToIndex(kind));
}

void Init() {
    IsLogLoadTime = false;
    // Done here and not in `Reload`, which must leave the card objects in place.
    Cards::Load();
    // The level in hand is the highest open one before a grown story opens the next.
    ResetFightSetUp();
    Reload();
}

void Reload() {
    WriteBackAll(IsMusic, IsSound, Coins, Gems, IDSelected, IDHeroPvpSelected, StrongestHeroBP,
                 NameHeroStrongest, PointPvp, CoinPvpGiftInDay, CoinNormalGiftInPvp, TotalCoinInPvp,
                 TypeRateLike, TypeRateDislike, TypeRateReport, IsPlayedChallenge, LevelMax,
                 StarCollect, CountWatchAds, CountWatchAdsAll, CountWeekAds, CountMatchWin,
                 IsRdShowX2, IndexShowx2, IndexFloorPowerChallenge, IndexFloorSaved,
                 IndexJoinPowerMode, IsCanPlayPowerMode);
    Player::LoadProgress();
    CountLaunch();
    CheckLevelNewUpdate();
    // There may be no daily challenge object yet when this runs.
    if (DailyChallengeData::instance) DailyChallengeData::instance->Init();
}

void AddCoins(int coins) {
    Log::Debug("COINADD---------: {}", coins);
    ChangeBalance(Coins, coins, onChangedCoin);
}

void SpendCoins(int coins) {
    // Widened before the sign is turned, since the smallest `int` has no positive counterpart.
    ChangeBalance(Coins, -static_cast<double>(coins), onChangedCoin);
}

void AddGems(int gems) {
    ChangeBalance(Gems, gems, onChangedGems);
}

void SpendGems(int gems) {
    ChangeBalance(Gems, -static_cast<double>(gems), onChangedGems);
}

int GetCountSouls(SoulsID kind) {
    return IsSoul(kind) ? Souls(kind).Get() : 0;
}

// Kinds without a row are ignored. `Soul1` has no achievement; the others have consecutive rows
// from `kFirstSouls`, so `Soul4` counts toward `kFirstSouls` + 2.
void AddSouls(SoulsID kind, int count) {
    if (!IsSoul(kind)) return;
    Souls(kind) += count;
    if (kind == SoulsID::Soul1) return;
    const int row = Archievement::kFirstSouls + ToIndex(kind) - ToIndex(SoulsID::Soul2);
    Player::UpdateProgressAchievement(row, count, false);
}

void SpendSouls(SoulsID kind, int count) {
    if (IsSoul(kind)) Souls(kind) -= count;
}

void AddItem(CardPtr card) {
    LstItem.push_back(std::move(card));
    SaveItem();
}

// Looks for the same card object, not for one with equal contents. The list is saved even if the
// card was not in it.
void RemoveItem(const CardPtr& card) {
    // The argument may be an element of the list, which erasing would change.
    const CardPtr removed = card;
    if (const auto found = std::ranges::find(LstItem, removed); found != LstItem.end())
        LstItem.erase(found);
    SaveItem();
}

void SaveItem() {
    Cards::Save();
}

void AddSlot(int moreSlot) {
    SlotIventory += moreSlot;
}

void LogResource(std::string_view flowType, std::string_view itemType, int amount) {
    if (amount <= 0) return;
    LogManager::LogResource(flowType, itemType, "none", "coin", amount, LevelMax);
}

int GetCountHeroesUnlocked() {
    const auto owned = std::ranges::count_if(DataCache::arrCharData, &CharacterData::isUnlock);
    return CountHeroUnlocked = static_cast<int>(owned);
}

// On equal power the earlier hero stays. If no owned hero has any power, the saved battle power
// becomes 0 while the row, rank and name keep their former values.
void GetStrongestHeroBP() {
    int best = 0;
    for (const HeroPtr& hero : DataCache::arrCharData) {
        if (!hero->isUnlock || Ranks::BattlePower(*hero) <= best) continue;
        best = Ranks::BattlePower(*hero);
        IdHeroStrongestAll = hero->id;
        RankHeroStrongest = hero->rank;
        NameHeroStrongest = hero->name;
    }
    StrongestHeroBP = best;
}

int GetStrongestHeroBP(const League& league) {
    int best = 0;
    int row = 0;
    for (const HeroPtr& hero : DataCache::arrCharData) {
        // Leagues compare base battle power, unlike the overall search above.
        const int power = Ranks::BaseBattlePower(*hero);
        if (!hero->isUnlock || !league.Admits(hero->rank) || power <= best) continue;
        best = power;
        row = hero->id;
        IdHeroStrongest = row;
    }
    return row;
}

// The key holds the story length that the player had finished. With 200 stored and a limit of 221,
// one more level opens and the key is deleted, so the next `Reload` opens nothing further. A
// length equal to the limit stays stored until the story grows.
void CheckLevelNewUpdate() {
    const int finishedLength = ObscuredPrefs::GetInt(KeyData::keyPassLevelLimited);
    if (finishedLength <= 0 || finishedLength >= levelStoryLimit) return;
    ++LevelMax;
    ObscuredPrefs::DeleteKey(KeyData::keyPassLevelLimited);
}

DateTime GetNow() {
    return Calendar::Now();
}

int GetDay() {
    return GetNow().Day();
}

int GetDayOfWeek() {
    return GetNow().DayOfWeek();
}

int DayOfYear() {
    return GetNow().DayOfYear();
}

float GetTimeFactor(TimeType unit) {
    return unit == TimeType::hours ? 3600.f : unit == TimeType::Minutes ? 60.f : 1.f;
}

float TimeConvertToSeconds(float time, TimeType unit) {
    return time * GetTimeFactor(unit);
}

// 90,061 seconds split into 1 day, 1 hour, 1 minute and 1 second across these four functions.
int GetDaysWithTotalTime(double seconds) {
    return ToInt(seconds / 86'400);
}

// The total is taken in 64 bits before the remainder, as a long span may hold more seconds than an
// `int` can.
int GetHoursWithTotalTime(double seconds) {
    return static_cast<int>(ToInt<std::int64_t>(seconds / 3'600) % 24);
}

int GetMinutesWithTotalTime(double seconds) {
    return static_cast<int>(ToInt<std::int64_t>(seconds / 60) % 60);
}

int GetSecondsWithTotalTime(double seconds) {
    return static_cast<int>(ToInt<std::int64_t>(seconds) % 60);
}

}  // namespace VariableSystem
