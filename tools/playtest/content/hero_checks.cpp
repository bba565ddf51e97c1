// Forms, heroes, opponents and the tables that a fighter is built from.
#include <algorithm>
#include <map>
#include <set>

#include "core/text/localization_manager.h"
#include "data/cards/card_tables.h"
#include "data/data_cache.h"
#include "data/heroes/data_ingame.h"
#include "data/heroes/forms.h"
#include "data/heroes/ranks.h"
#include "data/variable_system.h"
#include "playtest/content/content_check.h"

namespace {

// The hero table must have exactly this many rows, so adding a hero means raising the number here.
constexpr int kHeroCount = 142;
constexpr int kBreakthroughSteps = 11;
// The highest of the costs listed in CheckSkills. Raise both together, or heroes pass who cannot
// pay for the skill.
constexpr float kDearestSkill = 150;
constexpr float kTopSpeed = 19;

/// Rows that the code knows by number.
const std::map<int, CharacterID> kFixedForms{
    {0, CharacterID::GokuNormal},   {6, CharacterID::SasukeShippuden},
    {21, CharacterID::GohanKaio},   {38, CharacterID::NarutoNormal},
    {44, CharacterID::LuffyNormal}, {50, CharacterID::IchigoShinigami},
    {73, CharacterID::GokuAngel}};
// CheckOffer compares this list with the hero table both ways, so moving a hero into or out of the
// pass means changing the list and the hero's kind together.
const std::set kStarPassRows{4, 7, 27, 35, 37, 41, 49, 72, 86, 88, 99, 116, 120, 125, 133, 138};
const std::set kLeagueShopRows{55, 56, 57, 58, 59, 64, 65, 84};

// The forms come in the order of their enumeration, each with a name that no other form has. The
// opponents may come in any order except for the training row.
void CheckForms() {
    std::set<std::string> names;
    EachRow("forms", Forms::All(), kFormCount, [&](const FormData& form, int row) {
        RequireAt(form.form, row);
        // insert reports false in second if the name was there already, so one call both tests and
        // remembers it. An empty name fails before it is added.
        Require(!form.name.empty() && names.insert(form.name).second, "it needs a name of its own");
        Report::Add("forms");
    });

    // Works together with the row count: kFormCount rows without a repeat leave no form out.
    std::set<CharacterID> met;
    EachRow("opponents", DataCache::EnemyTable(), kFormCount, [&](const EnemyData& enemy, int row) {
        Require(met.insert(enemy.charId).second, "{} is here twice", EnumName(enemy.charId));
        Require(LocalizationManager::Find(enemy.keyDes).has_value(), "there is no text \"{}\"",
                enemy.keyDes);
        // Binds one row only; for all others the first half is true and the rule is met.
        Require(row != DataCache::kTrainingEnemyRow || enemy.charId == CharacterID::SasukeShippuden,
                "this row is the training opponent's");
    });
}

// Checks how a hero is obtained. What the price fields mean depends on typeUnlock, so most rules
// here tie the kind to a row or a price.
void CheckOffer(const CharacterData& hero) {
    using enum TypeUnlock;
    // The comparison works both ways: it fails if row 0 is not owned, and also if any other row
    // is.
    Require(hero.isUnlock == (hero.id == 0) && hero.level == 0,
            "only row 0 starts owned, all at level 0");
    Require(hero.typeUnlock != Hero, "Hero is a kind of gift, not a way to obtain one");
    // Also both ways: row 4 must be of kind VipMember, and row 5 must not be.
    Require((hero.typeUnlock == VipMember) == kStarPassRows.contains(hero.id),
            "the star pass gives exactly the heroes of kind VipMember");
    // For this kind coinUnlock is a number of stars, and a level of the story gives three at most.
    Require(hero.typeUnlock != VipMember || hero.coinUnlock <= 3 * VariableSystem::levelStoryLimit,
            "the story has fewer stars than that");
    Require(hero.typeUnlock == CoinPvp || !kLeagueShopRows.contains(hero.id),
            "the league shop sells this row for gems");
    // Row 0 is owned from the start, and a positive level means that the story gives the hero.
    // Neither needs a price, which every other hero must have in the field that isNeedVip selects.
    if (hero.id == 0 || DataExtenstions::GetLevelUnlockHeroes(hero.charId) > 0) {
        Require(hero.typeUnlock == Coin, "a hero won in the story must be of kind Coin");
    } else {
        Require((hero.isNeedVip ? hero.priceUnlockByVip : hero.coinUnlock) > 0, "it has no price");
    }
    Require(hero.idSoulUnlock != SoulsID::NOTHING && hero.idSoulBreak != SoulsID::NOTHING,
            "its prices need a kind of soul");
}

void CheckStats(const CharacterData& hero) {
    Require(hero.maxHp > 0 && hero.damage > 0, "it needs health and damage");
    Require(hero.factorIncHealth > 0 && hero.factorIncDame > 0 && hero.coinUpgrade > 0 &&
                hero.levelMax > 0,
            "its levels must cost coins and add strength");
    // The hero must start with enough for the dearest skill, so that the power can be used without
    // charging first. The start value may equal the maximum but not pass it.
    Require(hero.ki >= kDearestSkill && hero.maxKi >= hero.ki,
            "it cannot pay for its second power");
    Require(hero.moveSpeed <= hero.maxSpeed && hero.maxSpeed <= kTopSpeed, "it is too fast");
    // Strictly less, so the limit is at most 10 and remains a valid row of a table of 11.
    Require(hero.limitBreakthrough < kBreakthroughSteps, "its breakthroughs pass the table's end");
    // A hero without a special form passes whatever its limit. With one, at least one breakthrough
    // must be possible and must cost souls.
    Require(!hero.isHaveSpecialSkill || (hero.limitBreakthrough > 0 && hero.valueSoulsBreak > 0),
            "its special form needs a breakthrough with a price");
    // Rank E is the one rank that may have a factor of 0.
    Require(hero.rank == RankID::E || Ranks::SetValueRank(hero.rank) > 0,
            "rank {} has no battle-power factor", EnumName(hero.rank));
    // An offer serves a hero of the same rank whose limit is no higher than its own: a hero with
    // limit 4 is covered by an offer for 5, but not by one for 3.
    Require(std::ranges::any_of(DataIngame::dataPriceSoulRanks(),
                                [&](const auto& offer) {
                                    return offer.rankID == hero.rank &&
                                           offer.limitBreakThrough >= hero.limitBreakthrough;
                                }),
            "the tower has no soul offer for it");
}

// Checks what a fighter carries: its skills with their names and pictures, and its card slots.
void CheckGear(const CharacterData& hero) {
    Require(hero.lstSkillData.size() == 4, "it needs four skills");
    for (const SkillHeroData& skill : hero.lstSkillData) {
        Require(!skill.nameSkill.empty(), "a skill has no name");
        RequirePicture(skill.sprSkill);
    }
    Require(hero.slotEquip >= 3, "it needs three card slots to complete a set");
    // Asks the game's own rule about each card, with an object in which only the tags are filled
    // in. One fitting card is enough.
    Require(std::ranges::any_of(ListItem::All(),
                                [&](const Item& card) {
                                    return DataExtenstions::CheckTagsUseCard(
                                        {.tagCanUse = card.tagCanUse}, hero);
                                }),
            "no card fits its tags");
}

// Runs the three groups of checks on each hero. Failures do not stop the row, so a single bad hero
// may be reported several times.
void CheckHeroes() {
    std::set<CharacterID> forms;
    EachRow("heroes", DataCache::HeroTable(), kHeroCount, [&](const CharacterData& hero, int row) {
        // CheckOffer looks heroes up by id, in lists that hold rows. If the two differed, it would
        // apply the rules of another row.
        Require(hero.id == row, "its id must be its row");
        Require(forms.insert(hero.charId).second, "{} is here twice", EnumName(hero.charId));
        // Most rows may hold any form. Only those listed in kFixedForms are tied to one.
        if (const auto fixed = kFixedForms.find(row); fixed != kFixedForms.end()) {
            Require(hero.charId == fixed->second, "this row is for {}", EnumName(fixed->second));
        }
        CheckOffer(hero);
        CheckStats(hero);
        CheckGear(hero);
        Report::Add("heroes");
    });

    // Orders count from 0, so the order of the last rank plus one is the number of rows.
    EachRow(
        "Game/DataRank", Ranks::All(), Ranks::Order(RankID::BE1) + 1,
        [](const InforRankData& rank, int row) {
            Require(Ranks::Order(rank.rankId) == row, "{} is out of order", EnumName(rank.rankId));
            Require(rank.idPercentRatio >= 0 && rank.idPercentRatio < std::ssize(Ranks::lstRatioBP),
                    "there is no battle-power factor {}", rank.idPercentRatio);
        });
}

void CheckSkills() {
    // The opponent weighs its attacks by the table's costs, but pays these.
    const float costs[] = {0, 15, 100, 150, 15};
    // Collected in the order of the enumeration, because EachRow needs a list with indices. The
    // row can therefore be turned back into its type below.
    std::vector<InforActiveSkill> skills;
    for (const auto type : EnumValues<TypeActiveSkill>())
        skills.push_back(DataIngame::GetInfoActiveSkill(type));
    EachRow("active_skills", skills, kAnyCount, [&](const InforActiveSkill& skill, int row) {
        const auto type = static_cast<TypeActiveSkill>(row);
        Require(skill.id == row, "its id must be its row");
        Require(skill.kiUsing == costs[row], "it must cost {} ki", costs[row]);
        Require(skill.timeSkillRate > 0.2f, "it ends before it can be seen");
        // A strike must be ready again before the last one ends: a cooldown of 0.4 passes for a
        // strike of 0.5, one of 0.5 does not.
        if (type == TypeActiveSkill::MeleeAtkGoku) {
            Require(skill.timeCooldown < skill.timeSkillRate, "strikes cannot chain");
        } else if (type == TypeActiveSkill::Skill_Kame ||
                   type == TypeActiveSkill::Skill_SpiritBomb) {
            Require(skill.timecChargeRate > 0.5f,
                    "its charge ends before its objects have appeared");
        }
    });

    EachRow("breakthroughs", DataIngame::dataBreakThrough(), kBreakthroughSteps,
            [](const BreakThroughData& step, int row) {
                Require(step.levelBreak == row + 1, "it must be breakthrough {}", row + 1);
                // Leaves more than two seconds between the end of a form and its next start: one
                // that lasts 10 needs a cooldown above 12.
                Require(step.timeDuring > 0 && step.timeCooldown > step.timeDuring + 2,
                        "the form must have ended before it can start again");
                Require(step.limitUse >= 1 && step.limitUse <= kBreakthroughSteps,
                        "limitUse indexes this table");
                // A factor of exactly 1 changes nothing and is allowed.
                Require(step.factorBP >= 1, "it must not weaken the hero");
            });
    // The picture's name is made from the index, so a new SkillSpecialID needs its own file: index
    // 3 looks for icons/special_3.
    for (const auto special : EnumValues<SkillSpecialID>())
        RequirePicture(fmt::format("icons/special_{}", ToIndex(special)));
}

const Register<ContentCheck> checks{
    {"forms", CheckForms}, {"heroes", CheckHeroes}, {"skills", CheckSkills}};

}  // namespace
