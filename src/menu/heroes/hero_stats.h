#pragma once

#include <array>
#include <string>

struct BreakThroughData;
struct CharacterData;

/// A hero's numbers as the hero screen shows them: with its cards and their set bonus.
struct HeroStats {
    /// Speeds are small fractions, so the player reads them times this.
    static constexpr int kSpeedShown = 1000;

    static HeroStats Of(const CharacterData& hero);

    double hp = 0;
    double atk = 0;
    double power = 0;
    double speed = 0;
    /// Before and after the factor of the breakthrough.
    double basePower = 0;
    double battlePower = 0;
};

/// One of the four skills that rise with a hero's level.
struct HeroSkill {
    std::string icon;
    std::string name;  ///< for `TrName`
    int level = 0;
    int maxLevel = 0;
    int percent = 0;  ///< of the hero's attack
    float cooldown = 0;
    float kiCost = 0;
};

/// The quick shot, the two powers and the teleport.
std::array<HeroSkill, 4> SkillsOf(const CharacterData& hero);

/// The row of the hero's breakthrough: the first before any, the last beyond the table.
const BreakThroughData& BreakthroughOf(const CharacterData& hero);

std::string SpecialSkillIcon(const CharacterData& hero);
