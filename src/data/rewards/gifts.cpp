/*
 * Ties four row types to their table names and hands the rows out by reference through file-local
 * constants, so callers read one shared list and must not change it.
 */
#include "data/rewards/gifts.h"

#include "data/tables/resource_asset.h"

namespace {

const Table<GiftDailyData> kLoginGifts{"login_gifts"};
const Table<HeroGiftDaily> kLoginHeroes{"login_heroes"};
const Table<BattlePassData> kStarPass{"star_pass"};
const Table<WheelSlice> kWheel{"wheel"};

}  // namespace

const std::vector<GiftDailyData>& GiftDailyData::All() {
    return kLoginGifts.Value();
}

const std::vector<HeroGiftDaily>& HeroGiftDaily::All() {
    return kLoginHeroes.Value();
}

const std::vector<BattlePassData>& BattlePassData::All() {
    return kStarPass.Value();
}

const std::vector<WheelSlice>& WheelSlice::All() {
    return kWheel.Value();
}
