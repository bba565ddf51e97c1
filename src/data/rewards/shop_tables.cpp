/*
 * Describes the records of the chest and soul tables and gives read-only access to their rows,
 * along with the picture name of a soul.
 */
#include "data/rewards/shop_tables.h"

#include "data/tables/resource_asset.h"

BOOST_DESCRIBE_STRUCT(DataChests, (),
                      (ID, chestType, timeCd, levelCanOpen, priceByKeyOne, priceByKeyTen,
                       sprKeyOpen, sprChest, arrPercentRd, cardStarsRd))
BOOST_DESCRIBE_STRUCT(SoulData, (), (soulId, priceCoin, pricePvp, limitBuy))
BOOST_DESCRIBE_STRUCT(FreeSoulData, (), (ID, timeWait))

namespace {

const Table<DataChests> kChests{"chests"};
const Table<SoulData> kSouls{"souls"};
const Table<FreeSoulData> kFreeSouls{"free_souls"};
// The rows are bare numbers, so no record description is needed.
const Table<float> kMergeChances{"soul_merge"};

}  // namespace

const std::vector<DataChests>& DataChests::All() {
    return kChests.Value();
}

const std::vector<SoulData>& SoulData::All() {
    return kSouls.Value();
}

const std::vector<FreeSoulData>& FreeSoulData::All() {
    return kFreeSouls.Value();
}

const std::vector<float>& SoulMergeChances() {
    return kMergeChances.Value();
}

std::string SoulIcon(SoulsID kind) {
    // Indices count from 0 but picture names from 1, so index 0 gives "icons/soul_1".
    return fmt::format("icons/soul_{}", ToIndex(kind) + 1);
}
