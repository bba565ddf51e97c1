#pragma once

#include <vector>

#include "data/heroes/character_data.h"
#include "data/heroes/enemy_data.h"
#include "data/modes/story.h"

/// The heroes, opponents and story levels with the player's progress laid over their tables. Every
/// save builds new records: one taken earlier stays readable, but shows the state of that time.
namespace DataCache {

/// The tables themselves.
const std::vector<CharacterData>& HeroTable();
const std::vector<EnemyData>& EnemyTable();
const std::vector<LevelData>& LevelTable();

inline std::vector<HeroPtr> arrCharData;    ///< by `CharacterData::id`
inline std::vector<EnemyPtr> lstEnemyData;  ///< in table order
inline std::vector<LevelPtr> arrLevelData;  ///< by level number less one

// Who meets whom in the next fight.
inline HeroPtr charHeroSelected;
inline EnemyPtr enemyDataSelected;

/// The row of the opponent of the tutorial and of training.
inline constexpr int kTrainingEnemyRow = 6;

// Each rebuilds one of the lists above.
void GetDataChar();
void GetAllEnemyData();
void GetLevelData();

/// A copy of hero `id` for keeping: its identity, stats, ownership, level, rank and breakthrough,
/// but not its form, look, prices or cards, and no skill derived from the level.
HeroPtr GetDataChar(int id);

/// The cards saved with hero `id`, or none.
std::vector<std::shared_ptr<ItemProgress>> GetItemEquipp(int id);

/// Saves whether each hero is owned, its level, its breakthrough and its cards, refreshes the
/// achievements and rebuilds the heroes.
void SaveDataChar();

/// Saves one hero and rebuilds the heroes.
void SaveDataChar(int id);

/// Saves that the level with this number is open, and rebuilds the levels.
void SaveLevelData(int idLevel);

}  // namespace DataCache
