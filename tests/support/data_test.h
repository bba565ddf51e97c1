#pragma once

#include "data/data_cache.h"
#include "data/game_data.h"
#include "data/variable_system.h"
#include "support/world_test.h"

/// A new player's game, with the real tables loaded as the menu would load them.
class DataTest : public WorldTest {
protected:
    DataTest() {
        PlayerPrefs::DeleteAll();
        ObscuredPrefs::DeleteAll();
        GameData::Load();
    }

    static CharacterData& Hero(int row) { return *DataCache::arrCharData.at(row); }
};
