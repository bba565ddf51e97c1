/*
 * Lays the player's saved progress over the fixed tables of heroes, opponents and levels. Loading
 * copies a table row, overrides the fields that have a saved value and adds the record to a shared
 * list. Saving goes the other way: it writes the preferences first and then rebuilds the list from
 * them. A change made to a record in a list is therefore lost at the next rebuild unless it was
 * saved before.
 */
#include "data/data_cache.h"

#include <algorithm>

#include "data/cards/cards.h"
#include "data/heroes/data_ingame.h"
#include "data/heroes/forms.h"
#include "data/player.h"
#include "data/tables/resource_asset.h"
#include "data/variable_system.h"
#include "engine/base/strings.h"

BOOST_DESCRIBE_STRUCT(SkillHeroData, (), (sprSkill, nameSkill))
BOOST_DESCRIBE_STRUCT(CharacterData, (),
                      (id, charId, rank, typeUniverse, typeWeapon, lstTagLists, lstSkillData,
                       idCharge, slotEquip, maxHp, damage, ki, maxKi, moveSpeed, maxSpeed,
                       factorIncHealth, factorIncDame, factorIncKI, isUnlock, typeUnlock,
                       coinUnlock, idSoulUnlock, isNeedVip, priceUnlockByVip, level, levelMax,
                       coinUpgrade, isHaveSpecialSkill, skillId, indexBreakthrough,
                       limitBreakthrough, idSoulBreak, valueSoulsBreak))
BOOST_DESCRIBE_STRUCT(EnemyData, (), (charId, keyDes))
BOOST_DESCRIBE_STRUCT(MisionData, (),
                      (typeMission, charId, tag, timeToWin, idSkill, percentHP, hitCombo, dps))
BOOST_DESCRIBE_STRUCT(LevelData, (),
                      (idLevel, isUnlock, charId, coinAdd, hpMax, kiMax, damesSkill, missions))

namespace DataCache {
namespace {

// Each prefix is joined with a hero's id or a level's number. Changing one orphans the progress
// already saved under it.
constexpr PrefKey keyCharUnlock{"Char_Unlock_"};
constexpr PrefKey keyCharLevel{"Char_Level_"};
constexpr PrefKey keyCharIndexBreak{"Char_IndexBreakthrough_"};
constexpr PrefKey keyLevelUnlock{"Level_Unlock_"};
constexpr PrefKey keyCharListItem{"CharListItem_"};

// The names are not among the described fields, so this step fills them from the form once the
// rows are read.
template <class Row>
void NameAfterForms(std::vector<Row>& rows) {
    for (Row& row : rows) row.name = Forms::Name(row.charId);
}

const Table<CharacterData> kHeroes{"heroes", NameAfterForms};
const Table<EnemyData> kOpponents{"opponents", NameAfterForms};
const Table<LevelData> kLevels{"levels"};

// Hero flags are written as "True" and level flags as "true", so case and outer blanks are
// ignored. Text other than that word means locked.
bool ReadUnlock(const std::string& key, bool fallback) {
    const std::string text = ObscuredPrefs::GetString(key, fallback ? "true" : "false");
    return Utf8::ToLower(Trim(text)) == "true";
}

// Works on a copy, which keeps the table's row as the default for the next rebuild.
HeroPtr WithProgress(const CharacterData& row) {
    auto hero = std::make_shared<CharacterData>(row);
    // Heroes sold for money or in a flash sale belong to every player from the first start.
    const bool isGiven =
        row.typeUnlock == TypeUnlock::Dollar || row.typeUnlock == TypeUnlock::Flashsale;
    hero->isUnlock = isGiven || ReadUnlock(keyCharUnlock + row.id, row.isUnlock);
    // A saved level of 120 with a `levelMax` of 100 becomes 100, and a negative one becomes 0.
    hero->level =
        std::clamp(ObscuredPrefs::GetInt(keyCharLevel + row.id, row.level), 0, row.levelMax);

    // The breakthrough indexes a table, so a damaged save must not take it past the end.
    const int breakthrough =
        ObscuredPrefs::GetInt(keyCharIndexBreak + row.id, row.indexBreakthrough);
    const int steps = static_cast<int>(DataIngame::dataBreakThrough().size());
    hero->indexBreakthrough = std::clamp(breakthrough, 0, steps);
    hero->lstItemEquips = GetItemEquipp(row.id);
    // Comes after the level is set, because skills are derived from it.
    hero->DeriveSkills();
    return hero;
}

// Leaves out the cards, which only the `SaveDataChar` for all heroes writes.
void Save(const CharacterData& hero) {
    ObscuredPrefs::SetString(keyCharUnlock + hero.id, hero.isUnlock ? "True" : "False");
    ObscuredPrefs::SetInt(keyCharLevel + hero.id, hero.level);
    ObscuredPrefs::SetInt(keyCharIndexBreak + hero.id, hero.indexBreakthrough);
}

}  // namespace

const std::vector<CharacterData>& HeroTable() {
    return kHeroes.Value();
}

const std::vector<EnemyData>& EnemyTable() {
    return kOpponents.Value();
}

const std::vector<LevelData>& LevelTable() {
    return kLevels.Value();
}

// Other functions index this list by hero id, so the table's rows must run in id order from 0
// without gaps.
void GetDataChar() {
    arrCharData.clear();
    for (const CharacterData& row : HeroTable()) arrCharData.push_back(WithProgress(row));
}

// Throws `std::out_of_range` for an unknown id. Fields are copied one by one, so a field added to
// `CharacterData` keeps its default here until it gets a line too.
HeroPtr GetDataChar(int id) {
    const CharacterData& hero = *arrCharData.at(id);
    auto copy = std::make_shared<CharacterData>();
    copy->id = hero.id;
    copy->name = hero.name;
    copy->coinUnlock = hero.coinUnlock;
    copy->lstTagLists = hero.lstTagLists;
    copy->maxHp = hero.maxHp;
    copy->maxKi = hero.maxKi;
    copy->ki = hero.ki;
    copy->damage = hero.damage;
    copy->isUnlock = hero.isUnlock;
    copy->typeUnlock = hero.typeUnlock;
    copy->level = hero.level;
    copy->levelMax = hero.levelMax;
    copy->moveSpeed = hero.moveSpeed;
    copy->maxSpeed = hero.maxSpeed;
    copy->rank = hero.rank;
    copy->indexBreakthrough = hero.indexBreakthrough;
    copy->limitBreakthrough = hero.limitBreakthrough;
    copy->idSoulBreak = hero.idSoulBreak;
    copy->valueSoulsBreak = hero.valueSoulsBreak;
    copy->skillId = hero.skillId;
    return copy;
}

void GetAllEnemyData() {
    lstEnemyData.clear();
    for (const EnemyData& row : EnemyTable())
        lstEnemyData.push_back(std::make_shared<EnemyData>(row));
}

void GetLevelData() {
    arrLevelData.clear();
    // The story has a fixed number of levels; a table with fewer is a data error.
    for (int i = 0; i < VariableSystem::levelStoryLimit; ++i) {
        const LevelData& row = LevelTable().at(static_cast<size_t>(i));
        auto level = std::make_shared<LevelData>(row);
        // The list is empty only while the first level is built, so that level is open by default.
        // The others take the table's flag, and a saved value overrides either.
        level->isUnlock =
            ReadUnlock(keyLevelUnlock + row.idLevel, arrLevelData.empty() || row.isUnlock);
        arrLevelData.push_back(std::move(level));
    }
}

std::vector<CardPtr> GetItemEquipp(int id) {
    return Cards::ReadList(keyCharListItem + id);
}

void SaveDataChar() {
    // The rebuild clears this very list, so it has to wait until the loop is over.
    for (const HeroPtr& hero : arrCharData) {
        Save(*hero);
        Cards::WriteList(keyCharListItem + hero->id, hero->lstItemEquips);
    }
    Player::OnCheckAchievement();
    GetDataChar();
}

// The rebuild reloads every hero from the save, so unsaved changes to other heroes, or to this
// hero's cards, are dropped.
void SaveDataChar(int id) {
    Save(*arrCharData.at(id));
    GetDataChar();
}

void SaveLevelData(int idLevel) {
    // Level numbers count from 1 and rows from 0: level 1 reads row 0. A number of 0 wraps to a
    // huge index and makes `at` throw.
    const int number = LevelTable().at(idLevel - 1).idLevel;
    Log::Debug("_leveldata Save: {}", number);
    ObscuredPrefs::SetString(keyLevelUnlock + number, "true");
    GetLevelData();
}

}  // namespace DataCache
