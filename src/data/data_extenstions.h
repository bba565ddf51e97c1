#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/heroes/character_data.h"
#include "data/heroes/enemy_data.h"

struct ItemProgress;

/// The shares of damage and of health that a card set adds.
struct SetBonus {
    float ATK = 0;
    float HP = 0;
};

struct ActiveSet {
    SetType set = SetType::NONE;
    StarType star = StarType::OneStar;
    bool operator==(const ActiveSet&) const = default;
};

/// For each passive that a hero has, the most stars among the worn cards that carry it.
using PassiveStars = std::map<PassiveSkillType, StarType>;

/// Formulas and look-ups over the tables and the player's state.
namespace DataExtenstions {

// A hero's stats at its level, without cards.
double GetHP(const CharacterData& hero);
double GetDamage(const CharacterData& hero);
float GetPower(const CharacterData& hero);
float GetSpeed(const CharacterData& hero, int factorShow = 1);

SetBonus GetAttBySet(SetType set, StarType star);

/// The one set whose bonus the hero enjoys: the largest group of three or more worn cards of one
/// set and star, and the earliest among equals.
std::optional<ActiveSet> OnCheckActiveAttBySet(const CharacterData& hero);

int CountCardsBySet(SetType set, StarType star, const CharacterData& hero);
bool CheckTagsUseCard(const ItemProgress& card, const CharacterData& hero);

inline constexpr float kNoPassive = -1;

/// The passive's strength, or `kNoPassive`.
float OnCheckPassive(const PassiveStars& passives, PassiveSkillType passive);

std::string ConvertNamePassiveSkill(PassiveSkillType passive);
std::string ConvertNameSet(SetType set);

/// Never empty: a form without a record gives a blank one.
HeroPtr GetCharData(CharacterID form);
EnemyPtr GetEnemyData(CharacterID form);

/// The opponent of `VariableSystem::levelStoryCurrent`.
EnemyPtr GetEnemyByLevel();

int GetPercentHpCurrent(float hp, float hpMax);

std::string GetSpecialNameSkill(SkillSpecialID id);  ///< with markup and a trailing blank
std::string GetSpecialDesSkill(SkillSpecialID id);

/// Whether the form is one of the three heroes of the hero event that the configuration runs.
bool OnCheckHeroGiftEvent(CharacterID form);

/// The story level that wins one of the four starting heroes; 0 for any other hero.
int GetLevelUnlockHeroes(CharacterID form);

bool IsWithin(int value, int minimum, int maximum);

CharacterID ConvertCharacterID(int id);

/// The rank's index into `Ranks::lstRatioBP` by the third of the rank orders: as `Ranks::Order`,
/// except that BE1 shares BE's factor.
int GetRatioBP(RankID rank);

/// Counts one more of the key, from 1 when it is new.
template <class Map>
void Increment(Map& counts, const typename Map::key_type& key) {
    ++counts[key];
}

/// League matches won and played, over every league, as "won/played".
std::string GetMatchWinPvp();
/// The share of league matches won, in whole percent; 0 before the first.
float GetWinRate();

/// Chooses the graphics quality by the device's memory unless it was chosen before, and applies it.
void OnCheckQuality();

}  // namespace DataExtenstions
