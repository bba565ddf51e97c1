// A tower run: its items, and the way from one floor to the next.
#include "battle/camera_controller.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "battle/item_drop.h"
#include "battle/sound_control_in_game.h"
#include "data/modes/data_tower_mode.h"
#include "data/variable_system.h"
#include "engine/scene/pool.h"
#include "engine/ui/widget.h"
#include "online/log_manager.h"
#include "online/net_controller.h"

namespace {
constexpr float kFastestHero = 19;
constexpr float kCoinShowerSeconds = 2;

/// The items that come in three strengths, named by their weakest.
struct StatItem {
    // The two stronger versions must follow this one directly in ItemPCMode, because AddItem finds
    // the strength by subtraction.
    ItemPCMode first;
    std::array<float, 3> shares;
    void (*apply)(CharController& hero, float share);
};

// The share is of the maximum, not of what is left: at 150 of 200, a share of 0.3 is worth 60, and
// the cap stops it at 200.
void AddRegenHp(CharController& hero, float share) {
    hero.Hp = std::min(hero.MaxHp, hero.Hp + hero.MaxHp * share);
}

// Both values rise by the same amount, so the health already lost stays lost: 150 of 200 with a
// share of 0.1 becomes 170 of 220.
void AddMaxHp(CharController& hero, float share) {
    const float gain = hero.MaxHp * share;
    hero.MaxHp += gain;
    hero.Hp += gain;
}

// Writes the raised value to damageSaved too, so the two agree afterwards. Repeated items
// multiply: 0.1 taken twice gives 1.21 times the damage, not 1.2.
void AddAtkUp(CharController& hero, float share) {
    hero.damageSaved = hero.Damage *= 1 + share;
}

void AddMaxKiUp(CharController& hero, float share) {
    const float gain = hero.MaxKi * share;
    hero.MaxKi += gain;
    hero.Ki += gain;
}

// A speed of 18 with a share of 0.1 would reach 19.8 and is held at 19.
void AddSpeedUp(CharController& hero, float share) {
    hero.MoveSpeed = std::min(kFastestHero, hero.MoveSpeed * (1 + share));
}

constexpr StatItem kStatItems[] = {
    {ItemPCMode::RegenHPLv1, {0.3f, 0.4f, 0.5f}, AddRegenHp},
    {ItemPCMode::MaxHpUpLv1, {0.1f, 0.2f, 0.3f}, AddMaxHp},
    {ItemPCMode::AtkUpLv1, {0.1f, 0.2f, 0.3f}, AddAtkUp},
    {ItemPCMode::MaxKiUpLv1, {0.1f, 0.2f, 0.3f}, AddMaxKiUp},
    {ItemPCMode::MaxSpeedUpLv1, {0.1f, 0.2f, 0.3f}, AddSpeedUp},
};

// These items only switch a flag on, so a second one of the same kind changes nothing.
constexpr std::pair<ItemPCMode, bool BasePlayer::*> kPassiveItems[] = {
    {ItemPCMode::Bloodthirst, &BasePlayer::isBloodThirst},
    {ItemPCMode::Berseker, &BasePlayer::isBerseker},
    {ItemPCMode::LastChance, &BasePlayer::isLastChance},
    {ItemPCMode::ComboOfGod, &BasePlayer::isComboOfGod},
    {ItemPCMode::Destruction, &BasePlayer::isDestruction},
};
}  // namespace

// Looks through both tables; an item found in neither has no effect.
void GameManager::AddItem(ItemPCMode item) {
    for (const StatItem& row : kStatItems) {
        // The distance from the weakest version is the index into shares: one place after
        // MaxHpUpLv1 gives 1, and so 0.2. Items of other rows give a negative number or one above
        // 2 and are passed over.
        const int strength = ToIndex(item) - ToIndex(row.first);
        if (strength >= 0 && strength < std::ssize(row.shares)) {
            row.apply(*charController, row.shares[strength]);
        }
    }
    for (const auto& [passive, flag] : kPassiveItems) {
        if (item == passive) (*charController).*flag = true;
    }
}

// Items are applied in the order they are held, which matters: healing before a rise of the
// maximum can give another result than healing after it.
void GameManager::BeginTowerRun() {
    const DataTowerMode& tower = *DataTowerMode::instance;
    for (const ItemPCModeData& held : tower.lstItemsCurrent) AddItem(held.item);
    // The items above count on any floor; the coins and souls below are only for a run that has
    // reached the first checkpoint.
    if (tower.floorCurrent < DataTowerMode::kCheckpointEvery) return;

    // Sets the run's total to the gift, and ClimbToNextFloor then adds each floor's coins to it.
    coinAllPC = tower.coinGiftsAll;
    VariableSystem::AddCoins(coinAllPC);
    LogManager::LogResource("source", "giftcoinfirstpcmode", "", "coin", coinAllPC,
                            VariableSystem::LevelMax);
    for (const GiftsInTower& gift : tower.lstGiftsInTower) {
        VariableSystem::AddSouls(gift.soulsID, gift.giftSouls);
    }
}

Sequence GameManager::ClimbToNextFloor() {
    // The shared pointer is held by the sequence itself, which keeps this object alive across the
    // waits.
    const std::shared_ptr<DataTowerMode> tower = DataTowerMode::instance;
    enemyController->SetActive(false);
    DropCoin();
    // A floor without a soul waits 2 seconds, one with a soul 3.7, which leaves time to see the
    // item drop.
    if (tower->soulInFloor == SoulsID::NOTHING) {
        co_await Seconds{2};
    } else {
        co_await Seconds{0.5f};
        DropItem();
        VariableSystem::AddSouls(tower->soulInFloor, 1);
        DataTowerMode::AddSoulsGift(tower->soulInFloor, 1, lstGiftSoulsInTower);
        co_await Seconds{3.2f};
    }

    // A reference, not a copy, so the increment below moves the stored floor itself.
    const Saved<int>& floor = VariableSystem::IndexFloorPowerChallenge;
    VariableSystem::AddCoins(tower->coinInFloors);
    // The sum is made in double, which holds every 32-bit integer exactly, before ToInt narrows
    // it.
    coinAllPC = ToInt(static_cast<double>(coinAllPC) + tower->coinInFloors);
    // Has to come before the increment, so that the key names the floor just cleared and not the
    // next one.
    ObscuredPrefs::Set("CoinPCGifted_" + std::to_string(floor), true);
    ++floor;
    // Climbing again below the saved floor changes no record and sends nothing to the server.
    if (floor >= VariableSystem::IndexFloorSaved) {
        VariableSystem::IndexFloorSaved = floor;
        NetController::instance->SendDataToServer();
    }
    objLoadingPCMode->SetActive(true);
    // From here IsMatchRunning is false, so the match does not count as running behind the loading
    // screen.
    isStartMatch = false;
    isRunningTime = false;
    timeDuration = 0;
    charController->timerDuringBreak = 0;
    tower->Init(false);

    co_await Seconds{2};
    objLoadingPCMode->SetActive(false);
    Init(false);
    Log::Debug("Init in start Win");
    cameraController->ShowBoth();
    cameraController->isCheckLimit = true;
}

// The foe is already switched off when this runs, but its position still tells where the shower
// belongs.
void GameManager::DropCoin() {
    Pool::RecycleAfter(Pool::Spawn(objEffCoinDrop, enemyController->Position()),
                       kCoinShowerSeconds);
}

// Reads soulInFloor itself, so call it only when the floor has a soul, as ClimbToNextFloor does.
void GameManager::DropItem() {
    FightSound().PlaySoundUI(SoundControlInGame::kSoulDrop);
    GameObject& drop = Pool::Spawn(objItemDrop, enemyController->Position());
    drop.GetComponent<ItemDrop>()->Init(true, DataTowerMode::instance->soulInFloor);
}
