#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/fighter_ids.h"

struct ItemProgress;

struct SkillHeroData {
    std::string sprSkill;  ///< the name of a picture
    std::string nameSkill;
};

/// One hero: a row of the hero table or, in `DataCache`, that row with the player's progress. Its
/// look, figure and portrait are those of its form `charId`. The initial values describe the blank
/// record of a form that is no hero.
struct CharacterData {
    int id = 0;  ///< the row in the hero table, which is not the form's number
    CharacterID charId = CharacterID::GokuNormal;
    std::string name;
    RankID rank = RankID::E;
    TypeUniverse typeUniverse = TypeUniverse::Dragonball;
    TypeWeapon typeWeapon = TypeWeapon::Melee;
    std::vector<TagList> lstTagLists;
    std::vector<SkillHeroData> lstSkillData;  ///< melee, quick shot, power 1, power 2
    int idCharge = 0;                         ///< which charging pose
    int slotEquip = 0;                        ///< cards it can wear

    // At level 0, and what each level adds.
    float maxHp = 100;
    float damage = 100;
    float ki = 150;
    float maxKi = 200;  ///< levels raise `ki` no further
    float moveSpeed = 12;
    float maxSpeed = 12;
    int factorIncHealth = 1000;
    int factorIncDame = 20;
    int factorIncKI = 10;

    bool isUnlock = false;
    TypeUnlock typeUnlock = TypeUnlock::Coin;
    int coinUnlock = 1000;  ///< coins, gems, souls or stars, by `typeUnlock`
    SoulsID idSoulUnlock = SoulsID::Soul1;
    bool isNeedVip = false;  ///< the gem price is `priceUnlockByVip`
    int priceUnlockByVip = 0;

    int level = 0;
    int levelMax = 50;
    int coinUpgrade = 1000;

    bool isHaveSpecialSkill = false;
    SkillSpecialID skillId = SkillSpecialID::Kaioken;
    int indexBreakthrough = 0;
    int limitBreakthrough = 0;
    SoulsID idSoulBreak = SoulsID::Soul1;
    int valueSoulsBreak = 0;
    /// The cards kept with the hero in the save. The inventory says which cards a hero wears.
    std::vector<std::shared_ptr<ItemProgress>> lstItemEquips;

    // Derived from the level by `DeriveSkills`.
    int levelSkill1 = 1, levelPower1 = 1, levelPower2 = 1, levelTele = 1;
    int maxLvSkill1 = 1, maxLvPower1 = 1, maxLvPower2 = 1, maxLvTele = 1;
    float kiUsingSkill1 = 15, kiUsingPower1 = 100, kiUsingPower2 = 150, kiUsingTele = 25;
    float timeCdSkill1 = 0, timeCdPower1 = 6, timeCdPower2 = 10, timeCdTele = 3;

    /// Raises the skills for every threshold that the level has passed. Call it once, on a copy of
    /// a table row.
    void DeriveSkills();
};

using HeroPtr = std::shared_ptr<CharacterData>;
