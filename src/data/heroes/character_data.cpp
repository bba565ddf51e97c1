/*
 * Turns a hero's level into skill levels, ki costs and cool-downs. Each skill has an ascending
 * list of thresholds, and one shared lambda applies a rise for each threshold passed. The rises
 * are added to whatever the fields already hold, so the result is right only from the starting
 * values.
 */
#include "data/heroes/character_data.h"

#include <algorithm>
#include <span>

namespace {

// The hero levels at which each skill rises.
constexpr int lstLvUnlock1[] = {5, 15, 25, 35, 50};
constexpr int lstLvUnlock2[] = {5, 20, 40, 60, 80, 100, 120, 150, 180};
constexpr int lstLvUnlock3[] = {5, 25, 50, 75, 100, 125, 175, 200};
constexpr int lstLvUnlock4[] = {5, 14, 30, 45, 65, 90, 130, 160, 200};

/// What each rise of a skill takes off its cost and its cool-down.
struct Rise {
    float ki;
    float firstCooldown;
    float cooldown;
};

// Counts the thresholds at or below the level, which needs an ascending list. With lstLvUnlock1,
// level 4 gives 0 and level 15 gives 2, because upper_bound stops at the first greater value.
int Passed(std::span<const int> thresholds, int level) {
    return static_cast<int>(std::ranges::upper_bound(thresholds, level) - thresholds.begin());
}

}  // namespace

void CharacterData::DeriveSkills() {
    const auto raise = [this](std::span<const int> thresholds, Rise rise, int& skillLevel,
                              int& skillLevelMax, float& kiCost, float& cooldown) {
        skillLevelMax += Passed(thresholds, levelMax);
        for (int step = 0; step < Passed(thresholds, level); ++step) {
            ++skillLevel;
            kiCost -= rise.ki;
            cooldown -= step == 0 ? rise.firstCooldown : rise.cooldown;
        }
    };
    raise(lstLvUnlock1, {1, 0, 0}, levelSkill1, maxLvSkill1, kiUsingSkill1, timeCdSkill1);
    // From the default values, level 20 passes 5 and 20: levelPower1 becomes 3, the cost 100 - 2 *
    // 3 = 94 and the cool-down 6 - 0.3 - 0.4 = 5.3.
    raise(lstLvUnlock2, {3, 0.3f, 0.4f}, levelPower1, maxLvPower1, kiUsingPower1, timeCdPower1);
    raise(lstLvUnlock3, {5, 0.4f, 0.4f}, levelPower2, maxLvPower2, kiUsingPower2, timeCdPower2);
    raise(lstLvUnlock4, {1, 0.1f, 0.1f}, levelTele, maxLvTele, kiUsingTele, timeCdTele);
}
