/*
 * Works out the figures for the hero screen from the hero's record, its cards and the data tables.
 * Nothing is cached, so each call reflects the record as it is now.
 */
#include "menu/heroes/hero_stats.h"

#include <algorithm>

#include "data/cards/cards.h"
#include "data/heroes/data_ingame.h"
#include "data/heroes/ranks.h"

HeroStats HeroStats::Of(const CharacterData& hero) {
    using namespace DataExtenstions;
    const Cards::Lines cards = Cards::LinesOf(hero);
    const SetBonus set = Cards::SetBonusOf(hero);

    // Card speed is scaled by the same 1000 as the hero's own: 0.02 on a card adds 20.
    HeroStats stats{.hp = GetHP(hero) + cards.hp,
                    .atk = GetDamage(hero) + cards.atk,
                    .power = GetPower(hero) + cards.energy,
                    .speed = GetSpeed(hero, kSpeedShown) + cards.speed * kSpeedShown};
    // The set bonus is a share of hero and cards together, so it follows the sums: 1000 + 200 with
    // a bonus of 0.1 gives 1320. Battle power needs these final values.
    stats.hp += stats.hp * set.HP;
    stats.atk += stats.atk * set.ATK;
    stats.basePower = Ranks::BattlePower(stats.hp, stats.atk, Ranks::Of(hero.rank).idPercentRatio);
    stats.battlePower = stats.basePower;
    // The test is needed because BreakthroughOf returns the first row even for a hero without a
    // breakthrough.
    if (hero.indexBreakthrough > 0) stats.battlePower *= BreakthroughOf(hero).factorBP;
    return stats;
}

const BreakThroughData& BreakthroughOf(const CharacterData& hero) {
    const std::vector<BreakThroughData>& rows = DataIngame::dataBreakThrough();
    // With 5 rows, indexes 0 and 1 give the first row and 9 gives the last. The table must not be
    // empty, as clamp needs its lower bound not to exceed the upper.
    return rows.at(std::clamp(hero.indexBreakthrough, 1, static_cast<int>(rows.size())) - 1);
}

std::string SpecialSkillIcon(const CharacterData& hero) {
    return "icons/special_" + std::to_string(ToIndex(hero.skillId));
}

std::array<HeroSkill, 4> SkillsOf(const CharacterData& hero) {
    const bool isLowRank = Ranks::Order(hero.rank) <= Ranks::Order(RankID::D1);
    // A step of 20 gives 70, 600, 900 and 200 percent; the low ranks' step of 1 gives 51, 410, 710
    // and 105.
    const int step = isLowRank ? 1 : Ranks::Of(hero.rank).idPercentDame;
    const SkillHeroData& shot = hero.lstSkillData.at(1);
    const SkillHeroData& power1 = hero.lstSkillData.at(2);
    const SkillHeroData& power2 = hero.lstSkillData.at(3);
    const char* teleport =
        hero.typeUniverse == TypeUniverse::Dragonball ? "icons/skill_tele" : "icons/skill_dash";
    return {{
        {shot.sprSkill, shot.nameSkill, hero.levelSkill1, hero.maxLvSkill1, step + 50, 0,
         hero.kiUsingSkill1},
        {power1.sprSkill, power1.nameSkill, hero.levelPower1, hero.maxLvPower1, step * 10 + 400,
         hero.timeCdPower1, hero.kiUsingPower1},
        {power2.sprSkill, power2.nameSkill, hero.levelPower2, hero.maxLvPower2, step * 10 + 700,
         hero.timeCdPower2, hero.kiUsingPower2},
        {teleport, "Blink", hero.levelTele, hero.maxLvTele, step * 5 + 100, hero.timeCdTele,
         hero.kiUsingTele},
    }};
}
