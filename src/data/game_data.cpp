/*
 * Brings the player's data into memory in three steps, which Load runs in order. LoadPlayer must
 * come first, because it creates the mode objects on which LoadModes calls Init through their
 * shared instances. LoadTables sits between them and also starts the loading of the portraits.
 */
#include "data/game_data.h"

#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/heroes/data_avt_show_heroes.h"
#include "data/modes/daily_challenge_data.h"
#include "data/modes/data_ape_planet_mode.h"
#include "data/modes/data_tower_mode.h"
#include "data/variable_system.h"

void GameData::Load() {
    LoadPlayer();
    LoadTables();
    LoadModes();
}

void GameData::LoadPlayer() {
    DataStarStoryMode::instance = std::make_shared<DataStarStoryMode>();
    // Only constructed here: its tier stays 0 until its own Init runs, which LoadModes does not
    // call.
    DailyChallengeData::instance = std::make_shared<DailyChallengeData>();
    DataTowerMode::instance = std::make_shared<DataTowerMode>();
    DataApePlanetMode::instance = std::make_shared<DataApePlanetMode>();

    DataExtenstions::OnCheckQuality();
    VariableSystem::Init();
}

void GameData::LoadTables() {
    DataCache::GetDataChar();
    DataCache::GetAllEnemyData();
    DataCache::GetLevelData();
    DataAvtShowHeroes::LoadAdressable();
}

void GameData::LoadModes() {
    DataApePlanetMode::instance->Init();
    DataTowerMode::instance->Init(true);
}
