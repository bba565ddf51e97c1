/*
 * Sets up a fight by writing the game's global selections, which must be in place before the scene
 * loads. The data is loaded first, because the heroes, foes and levels are then looked up in its
 * tables. Values shared by all modes are written next, followed by those that only one mode needs.
 */
#include "playtest/fight_setup.h"

#include "data/data_cache.h"
#include "data/game_data.h"
#include "data/modes/data_tower_mode.h"
#include "data/player.h"
#include "modes/league/league_bot.h"
#include "playtest/driver.h"

namespace {
constexpr int kVersusReward = 500;

/// A form that is no hero fights with the first hero's numbers.
HeroPtr HeroOf(CharacterID form) {
    for (const HeroPtr& hero : DataCache::arrCharData) {
        if (hero->charId == form) return hero;
    }
    // A copy, so that the first hero's own row keeps its form and name. The id is not changed, so
    // a guest is selected under the first hero's id.
    auto guest = std::make_shared<CharacterData>(*DataCache::arrCharData.at(0));
    guest->charId = form;
    guest->name = DataExtenstions::GetEnemyData(form)->name;
    return guest;
}
}  // namespace

void PrepareFight(Driver& driver, const FightSetup& setup) {
    if (!driver.IsRunning()) driver.LaunchBare();
    GameData::Load();

    using namespace VariableSystem;
    gameMode = setup.mode;
    DataCache::charHeroSelected = HeroOf(setup.hero);
    IDSelected = DataCache::charHeroSelected->id;
    charEnemySelected = setup.foe;
    DataCache::enemyDataSelected = enemySelected = DataExtenstions::GetEnemyData(setup.foe);
    levelCurrent = setup.level;
    if (setup.arena >= 0) {
        IsSelectedMap = true;
        idMapSelected = setup.arena;
    }
    // Levels count from 1 and rows from 0, so level 1 reads row 0. This happens in every mode, so
    // a tower floor needs a row here too.
    levelStoryCurrent = DataCache::arrLevelData.at(setup.level - 1);

    const int foeRow = HeroOf(setup.foe)->id;
    if (setup.mode == GameMode::Versus) {
        idEnemyVerus = foeRow;
        coinRewardVerus = kVersusReward;
        factorIncVerus = 1;
    } else if (setup.mode == GameMode::Pvp) {
        leagueMatch = {.BPPlayer = LeagueBot::PowerOf(*DataCache::charHeroSelected),
                       .giftMatch = League::All().front().giftMatch,
                       .BpBot = LeagueBot::PowerOf(*HeroOf(setup.foe)),
                       .NameBot = "Rival",
                       .IdBot = foeRow};
    } else if (setup.mode == GameMode::PowerChallenge) {
        IndexFloorPowerChallenge = setup.level;
        DataTowerMode::instance->ResetItemWeights();
        DataTowerMode::instance->Init(false);
    }
}

void StartFight(Driver& driver, const FightSetup& setup) {
    PrepareFight(driver, setup);
    driver.LoadScene("GamePlay");
}
