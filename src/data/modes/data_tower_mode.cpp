/*
 * Works out what a tower floor holds, meaning its boss, coins and soul, and draws the items
 * offered during a run. Init takes the floor from VariableSystem, and GenStatsBoss derives the
 * rest from it. Health and attack are built up from floor 1 on each call, while coins and souls
 * also depend on saved flags for floors counted before. Counting souls sets flags and carries
 * totalFactor from call to call, so a repeated call may give another result.
 */
#include "data/modes/data_tower_mode.h"

#include <algorithm>
#include <cmath>

#include "core/text/key.h"
#include "core/util/random_tools.h"
#include "data/tables/resource_asset.h"
#include "data/variable_system.h"
#include "engine/base/math.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

BOOST_DESCRIBE_STRUCT(ItemPCModeData, (), (item, percent, keyItem, keyDesItem, sprItem))

namespace {

struct FirstFloor {
    int hpBase = 0;
    int atkBase = 0;
    int kiBase = 0;
    float speedBase = 0;
};
BOOST_DESCRIBE_STRUCT(FirstFloor, (), (hpBase, atkBase, kiBase, speedBase))

const ResourceAsset<FirstFloor> kFirstFloor{"tower"};
const Table<CharacterID> kBosses{"tower_floors"};
const Table<ItemPCModeData> kItems{"tower_items"};

// Bosses grow faster after each small step, and faster again after each large one.
constexpr int kSmallStep = 10;
constexpr int kLargeStep = 50;
constexpr int kKiPerLargeStep = 500;
constexpr float kSpeedPerSmallStep = 0.5f;
constexpr float kSlowest = 12;
constexpr float kFastest = 20;

constexpr int kFirstFloorCoins = 200;
constexpr float kCoinGrowth = 1.15f;
// Growth by 15 percent brings 200 coins on floor 1 to 230 on floor 2 and about 8,700 on floor 28;
// from floor 29 on the amount is flat.
constexpr int kLastGrowingFloor = 28;
constexpr int kTopCoins = 10000;

/// The last floor that pays each kind of soul; the floors above pay the next kind.
constexpr std::array kSoulBands{10, 30, 50, 70, 90, 110, 130, 170};

constexpr int kItemsOffered = 3;
constexpr int kHealingItems = ToIndex(ItemPCMode::RegenHPLv3) + 1;

SoulsID SoulOfFloor(int floor) {
    // The position of the first band that reaches the floor is itself the soul's enum value: floor
    // 10 gives 0, floor 11 gives 1, and a floor above 170 gives 8, one past the bands.
    return static_cast<SoulsID>(std::ranges::lower_bound(kSoulBands, floor) - kSoulBands.begin());
}

bool IsInFight() {
    return World::Exists() && Scenes::Current() == "gameplay";
}

}  // namespace

DataTowerMode::DataTowerMode()
    : floorsData(kBosses.Value()),
      hpBase(kFirstFloor->hpBase),
      kiBase(kFirstFloor->kiBase),
      atkBase(kFirstFloor->atkBase),
      speedBase(kFirstFloor->speedBase),
      arrItemsData(kItems.Value()) {
    ResetItemWeights();
}

void DataTowerMode::Init(bool isLoadStartGame) {
    floorSaved = VariableSystem::IndexFloorSaved;
    numbersOfPlay = VariableSystem::IndexJoinPowerMode;
    if (isLoadStartGame && floorSaved >= kCheckpointEvery) {
        // Floor 37 goes back to 30. Below floor 10 there is no checkpoint, and the stored
        // challenge floor is used as it is.
        VariableSystem::IndexFloorPowerChallenge = floorSaved - floorSaved % kCheckpointEvery;
    }
    floorCurrent = VariableSystem::IndexFloorPowerChallenge;
    GenStatsBoss();
}

void DataTowerMode::GenStatsBoss() {
    enemyID = GenBoss();
    hpCurrent = GenHPBoss();
    atkCurrent = GenAtkBoss();
    kiCurrent = static_cast<float>(GenKiBoss());
    speedCurrent = GenSpeedBoss();
    coinInFloors = GenCoinGift();
    // In a fight the list already holds what the run has gathered, so at most one soul is added;
    // GenSoulsGift would clear the list and count the lower floors again.
    if (IsInFight()) {
        GenSoulStageCurrent();
    } else {
        GenSoulsGift();
    }
}

CharacterID DataTowerMode::GenBoss() const {
    if (floorCurrent <= 0) return CharacterID::VegetaNormal;
    return floorsData.at((floorCurrent - 1) % floorsData.size());
}

std::int64_t DataTowerMode::GenHPBoss() const {
    if (floorCurrent <= 0) return 0;
    std::int64_t hp = hpBase;
    float gain = 500, factor = 0.8f, factorStep = 0.2f, carried = 0.5f;
    // Each floor builds on the rounded health of the one before. With a base of 100, floor 2 has
    // 1000 * 1.0 + 50 = 1050 and floor 3 has 1500 * 1.2 + 525 = 2325.
    for (int floor = 2; floor <= floorCurrent; ++floor) {
        if (floor % kSmallStep == 0) factorStep += 0.2f;
        if (floor % kLargeStep == 0) carried += 0.1f;
        gain += 500;
        factor += factorStep;
        hp = RoundToInt<std::int64_t>(gain * factor + carried * static_cast<float>(hp));
    }
    return hp;
}

int DataTowerMode::GenAtkBoss() const {
    if (floorCurrent <= 0) return 0;
    int attack = atkBase;
    float gain = 41, factor = 0.8f, factorStep = 0.2f;
    for (int floor = 2; floor <= floorCurrent; ++floor) {
        if (floor % kSmallStep == 0) factorStep += 0.1f;
        gain += 9;
        factor += factorStep;
        attack = RoundToInt(static_cast<float>(attack) * 0.5f + gain * factor);
    }
    return attack;
}

int DataTowerMode::GenKiBoss() const {
    return floorCurrent <= 0 ? 0 : kiBase + kKiPerLargeStep * (floorCurrent / kLargeStep);
}

float DataTowerMode::GenSpeedBoss() const {
    if (floorCurrent <= 1) return floorCurrent == 1 ? speedBase : 0;
    const int steps = floorCurrent / kSmallStep;
    // Floor 1 keeps its base as configured; the limits hold from floor 2 on. A base of 12 gives 13
    // on floor 25 and stops at 20 from floor 160.
    return std::clamp(speedBase + kSpeedPerSmallStep * static_cast<float>(steps), kSlowest,
                      kFastest);
}

int DataTowerMode::GenCoinGift() {
    coinGiftsAll = floorCurrent <= 0 ? 0 : kFirstFloorCoins;
    int full = coinGiftsAll;
    int paid = full;
    for (int floor = 2; floor <= floorCurrent; ++floor) {
        // The full amount is kept apart from the paid one, so a floor halved for an earlier
        // payment does not slow the growth above it. For floor 3 the skipped floors add up to 200
        // + 230 = 430, or 315 if floor 2 has paid before.
        full = floor > kLastGrowingFloor ? kTopCoins
                                         : RoundToInt(static_cast<float>(full) * kCoinGrowth);
        paid = ObscuredPrefs::GetBool(KeyData::keyCoinTowerGifted + floor) ? full / 2 : full;
        if (floor < floorCurrent) coinGiftsAll += paid;
    }
    return paid;
}

// Only even floors count. One counted before is worth half a step, and a soul falls on whole steps.
bool DataTowerMode::CountSoulStep(int floor) {
    if (floor % 2 != 0) return false;
    const std::string counted = KeyData::keySoulTowerGifted + floor;
    totalFactor += ObscuredPrefs::GetBool(counted) ? 0.5f : 1.f;
    // The flag is set only after it has been read; otherwise a new floor would count as half.
    ObscuredPrefs::SetBool(counted, true);
    // Halves and wholes of this size are exact in a float, so the comparison is reliable. Two new
    // floors take the total from 0 to 1 and 2, and both pay; two floors counted before add 0.5
    // each, and only the second pays.
    return totalFactor == std::trunc(totalFactor);
}

void DataTowerMode::GenSoulsGift() {
    lstGiftsInTower.clear();
    soulInFloor = SoulsID::NOTHING;
    for (int floor = 1; floor <= floorCurrent; ++floor) {
        // Above floor 170 a soul falls on every tenth floor, and neither the flags nor totalFactor
        // are touched.
        const bool pays =
            floor > kSoulBands.back() ? floor % kSmallStep == 0 : CountSoulStep(floor);
        if (!pays) continue;
        AddSoulsGift(SoulOfFloor(floor), 1, lstGiftsInTower);
        if (floor == floorCurrent) soulInFloor = SoulOfFloor(floor);
    }
}

void DataTowerMode::GenSoulStageCurrent() {
    soulInFloor = SoulsID::NOTHING;
    if (!CountSoulStep(floorCurrent)) return;
    soulInFloor = SoulOfFloor(floorCurrent);
    AddSoulsGift(soulInFloor, 1, lstGiftsInTower);
}

void DataTowerMode::AddSoulsGift(SoulsID soul, int count, std::vector<GiftsInTower>& gifts) {
    const auto found = std::ranges::find(gifts, soul, &GiftsInTower::soulsID);
    if (found == gifts.end()) {
        gifts.push_back({soul, count});
    } else {
        found->giftSouls += count;
    }
}

void DataTowerMode::ResetItemWeights() {
    arrProps.clear();
    for (const ItemPCModeData& item : arrItemsData) arrProps.push_back(item.percent);
}

void DataTowerMode::OnSetNotDetectRegen(bool isDetect) {
    for (int item = 0; item < kHealingItems; ++item) {
        arrProps.at(item) = isDetect ? arrItemsData.at(item).percent : 0;
    }
}

std::vector<ItemPCModeData> DataTowerMode::PickItem(bool isFirstPick) {
    OnSetNotDetectRegen(!isFirstPick);
    // With fewer than three items left to draw, new ones would be awaited for ever.
    if (std::ranges::count_if(arrProps, [](float weight) { return weight > 0; }) < kItemsOffered) {
        std::vector<float> weights = arrProps;
        return RandomTools::PickRandom(arrItemsData, kItemsOffered, weights);
    }
    std::vector<int> drawn;
    while (std::ssize(drawn) < kItemsOffered) {
        const int index = RandomByWeight::SpawnByWeight(arrProps);
        if (!CheckIndexRd(index, drawn)) drawn.push_back(index);
    }
    std::vector<ItemPCModeData> items;
    for (const int index : drawn) items.push_back(arrItemsData.at(index));
    return items;
}

bool DataTowerMode::CheckIndexRd(int indexRd, const std::vector<int>& lst) {
    return std::ranges::find(lst, indexRd) != lst.end();
}

const ItemPCModeData& DataTowerMode::PickSingleItem() const {
    return arrItemsData.at(RandomByWeight::Choose(arrProps));
}

void DataTowerMode::AddItem(ItemPCMode item) {
    // Only the kind is filled in; weight, texts and picture stay at their defaults and have to be
    // looked up in arrItemsData.
    lstItemsCurrent.push_back({.item = item});
}

namespace {
/// More than a run could ever pick.
constexpr int kMostSavedItems = 1000;

int ItemKinds() {
    return static_cast<int>(EnumValues<ItemPCMode>().size());
}
}  // namespace

void DataTowerMode::SaveItem() const {
    if (lstItemsCurrent.empty()) return;
    // Rows left from a longer list may stay in the save, but GetItems reads no further than this
    // count.
    ObscuredPrefs::SetInt(KeyData::keySavedLstItem, static_cast<int>(lstItemsCurrent.size()));
    for (int i = 0; i < std::ssize(lstItemsCurrent); ++i) {
        ObscuredPrefs::SetInt(KeyData::keyLstItem + i, ToIndex(lstItemsCurrent[i].item));
    }
}

void DataTowerMode::GetItems() {
    const int count = Saved<int>(KeyData::keySavedLstItem, 0, {.most = kMostSavedItems});
    if (count == 0) return;
    lstItemsCurrent.clear();
    for (int i = 0; i < count; ++i) {
        const int item = Saved<int>(KeyData::keyLstItem + i, 0, {.rows = ItemKinds});
        lstItemsCurrent.push_back({.item = static_cast<ItemPCMode>(item)});
    }
}
