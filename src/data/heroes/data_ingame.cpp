/*
 * Gives the fight's skill, breakthrough and soul-offer tables to callers as references to shared,
 * read-only rows. The descriptions at the top list each row's members for reflection, and the
 * table constants name the resource each one is read from.
 */
#include "data/heroes/data_ingame.h"

#include "data/tables/resource_asset.h"

// A member left out of this list is invisible to code that walks the struct by reflection, so a
// new field has to be added here too.
BOOST_DESCRIBE_STRUCT(InforActiveSkill, (),
                      (id, name, damage, kiUsing, timecChargeRate, timeSkillRate, timeCooldown,
                       indexPrefabsSkill, indexPrefabsHit))
BOOST_DESCRIBE_STRUCT(BreakThroughData, (),
                      (levelBreak, percentIncrease, timeDuring, timeCooldown, limitUse, factorBP))
BOOST_DESCRIBE_STRUCT(DataPriceSoulRank, (), (rankID, soulsID, value, limitBreakThrough))

namespace {

const Table<InforActiveSkill> kActiveSkills{"active_skills"};
const Table<BreakThroughData> kBreakthroughs{"breakthroughs"};
const Table<DataPriceSoulRank> kSoulOffers{"soul_offers"};

}  // namespace

const InforActiveSkill& DataIngame::GetInfoActiveSkill(TypeActiveSkill type) {
    // The row is found by its position, not by its id field, so the table must keep the order of
    // TypeActiveSkill.
    return kActiveSkills->at(ToIndex(type));
}

const std::vector<BreakThroughData>& DataIngame::dataBreakThrough() {
    return kBreakthroughs.Value();
}

const std::vector<DataPriceSoulRank>& DataIngame::dataPriceSoulRanks() {
    return kSoulOffers.Value();
}
