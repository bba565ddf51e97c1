#pragma once

#include <algorithm>

#include "data/heroes/character_data.h"

/// A hero's numbers at a level, before cards and game mode.
namespace CharacterConfig {

inline float GetDamage(const CharacterData& hero, float level) {
    return hero.damage + level * static_cast<float>(hero.factorIncDame);
}

inline float GetMaxHP(const CharacterData& hero, float level) {
    return hero.maxHp + level * static_cast<float>(hero.factorIncHealth);
}

inline float BonusDamage(const CharacterData& hero, float level, float factor) {
    return GetDamage(hero, level) * factor;
}

inline float BonusMaxHP(const CharacterData& hero, float level, float factor) {
    return GetMaxHP(hero, level) * factor;
}

/// What the levels would give if `maxKi` did not cap it.
inline float GetUncappedKI(const CharacterData& hero, float level) {
    return hero.ki + level * static_cast<float>(hero.factorIncKI);
}

/// `value` held within `least` .. `most`; where those cross, `most` holds above `least`.
inline float Clamp(float value, float least, float most) {
    if (value < least) return least;
    return value > most ? most : value;
}

inline float GetMaxKI(const CharacterData& hero, float level) {
    return Clamp(GetUncappedKI(hero, level), 0, hero.maxKi);
}

inline float GetMoveSpeed(const CharacterData& hero, float level) {
    return Clamp(hero.moveSpeed + level * 0.125f, hero.moveSpeed, hero.maxSpeed);
}

/// The ki that one step of charging gives a fighter of that capacity and that strength of ki.
inline float GetIncPowerKI(float maxKi, float ki) {
    return (maxKi - 250) / 500 + 1 + ki / 5 * 0.002f;
}

inline float GetIncPowerKI(const CharacterData& hero) {
    return GetIncPowerKI(hero.maxKi, hero.ki + static_cast<float>(hero.level) * 10);
}

}  // namespace CharacterConfig
