#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/fighter_ids.h"
#include "data/modes/tower_items.h"

struct GiftsInTower {
    SoulsID soulsID = SoulsID::Soul1;
    int giftSouls = 0;
    bool operator==(const GiftsInTower&) const = default;
};

/// The tower: one boss a floor, each stronger than the last, with coins and souls for every floor
/// and run items picked in between. The menu prepares a run here and the fight carries it on.
class DataTowerMode {
public:
    static inline std::shared_ptr<DataTowerMode> instance;

    /// A run may start from the last of these floors that the player has reached.
    static constexpr int kCheckpointEvery = 10;

    // The design: the bosses repeat when the list ends, and the bases are those of floor 1.
    std::vector<CharacterID> floorsData;
    int hpBase = 0;
    int kiBase = 0;
    int atkBase = 0;
    float speedBase = 0;
    std::vector<ItemPCModeData> arrItemsData;  ///< in `ItemPCMode` order

    // The current floor, as of the last `Init`.
    int numbersOfPlay = 0;  ///< runs started today
    int floorCurrent = 0;
    int floorSaved = 0;
    CharacterID enemyID = CharacterID::VegetaNormal;
    std::int64_t hpCurrent = 0;
    int atkCurrent = 0;
    float kiCurrent = 0;
    float speedCurrent = 0;
    int coinInFloors = 0;
    SoulsID soulInFloor = SoulsID::NOTHING;

    // What a run from a checkpoint receives for the floors it skips.
    int coinGiftsAll = 0;
    std::vector<GiftsInTower> lstGiftsInTower;

    // The run.
    std::vector<ItemPCModeData> lstItemsCurrent;
    std::vector<float> arrProps;  ///< each item's weight in the next draw
    float lvCheckShowItem = 0;    ///< the floor of the last item pick
    float step = 0;               ///< floors from there to the next

    DataTowerMode();

    /// Works out the saved floor or, if `isLoadStartGame`, first moves that to the checkpoint.
    void Init(bool isLoadStartGame);

    CharacterID GenBoss() const;
    std::int64_t GenHPBoss() const;
    int GenAtkBoss() const;
    int GenKiBoss() const;
    float GenSpeedBoss() const;
    int GenCoinGift();  ///< also sets `coinGiftsAll`

    void GenSoulsGift();         ///< in the menu: the souls of all floors up to the current one
    void GenSoulStageCurrent();  ///< in the fight: the soul of the current floor
    static void AddSoulsGift(SoulsID soul, int count, std::vector<GiftsInTower>& gifts);

    /// Gives every item its weight from the table again, for a new run.
    void ResetItemWeights();

    /// Lets the healing items be drawn again, or keeps them out of the draws.
    void OnSetNotDetectRegen(bool isDetect);

    /// Three different items, each drawn on the same weights again until it is new. The first
    /// offer of a run holds no healing.
    std::vector<ItemPCModeData> PickItem(bool isFirstPick);
    static bool CheckIndexRd(int indexRd, const std::vector<int>& lst);
    const ItemPCModeData& PickSingleItem() const;
    void AddItem(ItemPCMode item);

    /// Keeps the run's items in the save, unless it has none.
    void SaveItem() const;
    /// Takes the run's items back from the save, if it holds any.
    void GetItems();

private:
    void GenStatsBoss();
    bool CountSoulStep(int floor);

    float totalFactor = 0;
};
