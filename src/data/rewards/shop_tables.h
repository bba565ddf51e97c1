#pragma once

#include <string>
#include <vector>

#include "data/enums.h"

/// One kind of chest.
struct DataChests {
    int ID = 0;
    ChestType chestType = ChestType::Common;
    int timeCd = 0;         ///< hours between free openings
    int levelCanOpen = 0;   ///< the story level to pass first
    int priceByKeyOne = 0;  ///< gems
    int priceByKeyTen = 0;
    std::string sprKeyOpen;
    std::string sprChest;
    std::vector<float> arrPercentRd;  ///< the chance of each of `cardStarsRd`
    std::vector<StarType> cardStarsRd;

    static const std::vector<DataChests>& All();  ///< in `ChestType` order
};

/// What one soul of a kind costs, in the shop and in the tower's offer.
struct SoulData {
    SoulsID soulId = SoulsID::Soul1;
    int priceCoin = 0;
    int pricePvp = 0;  ///< gems
    int limitBuy = 0;  ///< a day

    static const std::vector<SoulData>& All();  ///< in `SoulsID` order
};

/// A kind of soul that a video gives.
struct FreeSoulData {
    SoulsID ID = SoulsID::Soul1;
    float timeWait = 0;  ///< hours until the next

    static const std::vector<FreeSoulData>& All();
};

/// For each kind but the last, the chance that two of it merge into one of the next, from 0 to 1.
const std::vector<float>& SoulMergeChances();

/// The name of the picture of a kind of soul.
std::string SoulIcon(SoulsID kind);
