#pragma once

#include <string>
#include <vector>

#include "data/enums.h"

/// What a skill slot copies when its fighter is set up. Times are in seconds.
struct InforActiveSkill {
    int id = 0;
    std::string name;
    float damage = 0;
    float kiUsing = 0;
    float timecChargeRate = 0;
    float timeSkillRate = 0;
    float timeCooldown = 0;
    int indexPrefabsSkill = 0;
    int indexPrefabsHit = 0;
};

/// The special form after one breakthrough. Times are in seconds.
struct BreakThroughData {
    int levelBreak = 0;
    int percentIncrease = 0;
    int timeDuring = 0;
    int timeCooldown = 0;
    int limitUse = 0;
    float factorBP = 1;
};

/// The souls that the tower offers a player whose strongest hero has this rank and at most this
/// breakthrough.
struct DataPriceSoulRank {
    RankID rankID = RankID::E;
    SoulsID soulsID = SoulsID::Soul1;
    int value = 0;
    int limitBreakThrough = 0;
};

/// The tables that the fight shares with the hero screen.
namespace DataIngame {

const InforActiveSkill& GetInfoActiveSkill(TypeActiveSkill type);

/// Row n describes breakthrough n + 1.
const std::vector<BreakThroughData>& dataBreakThrough();

const std::vector<DataPriceSoulRank>& dataPriceSoulRanks();

}  // namespace DataIngame
