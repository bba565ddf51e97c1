// The names that tables give in English and screens show through `TrName`.
#include "core/text/localization_manager.h"
#include "data/cards/card_tables.h"
#include "data/data_cache.h"
#include "data/modes/story.h"
#include "menu/heroes/hero_stats.h"
#include "playtest/content/content_check.h"

namespace {

// Builds the key as the tables' names are written: "Iron-Fist Two" gives `NameIronFistTwo`. Only
// spaces and hyphens are dropped, so letter case and other signs must match the key exactly.
void CheckName(std::string_view name) {
    const std::string key = "Name" + ReplaceAll(ReplaceAll(name, " ", ""), "-", "");
    Require(LocalizationManager::Find(key).has_value(), "English lacks {}", key);
}

void CheckNames() {
    for (const Item& card : ListItem::All()) CheckName(card.Name);
    for (const SagaChoose& chapter : SagaChoose::All()) CheckName(chapter.name);
    for (const TagList tag : EnumValues<TagList>()) CheckName(DataStarStoryMode::TagName(tag));
    // Goes by the cards instead of the enum, so just the sets that some card belongs to need a
    // name. A set with several cards is looked up again for each.
    for (const Item& card : ListItem::All())
        CheckName(DataExtenstions::ConvertNameSet(card.setType));
    for (const PassiveSkillType passive : EnumValues<PassiveSkillType>()) {
        CheckName(DataExtenstions::ConvertNamePassiveSkill(passive));
    }
    for (const CharacterData& hero : DataCache::HeroTable()) {
        for (const HeroSkill& skill : SkillsOf(hero)) CheckName(skill.name);
    }
}

const Register<ContentCheck> checks{{"names", CheckNames}};

}  // namespace
