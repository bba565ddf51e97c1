/*
 * Writes a hero's level, tags, stats and attack icons to the info page, with the stats taken from
 * HeroStats::Of so that cards and set bonus are included.
 */
#include "menu/heroes/hero_stats_panel.h"

#include <array>

#include "core/text/tr.h"
#include "core/util/formats.h"
#include "data/heroes/character_data.h"
#include "data/modes/story.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/heroes/hero_stats.h"

REGISTER_COMPONENT(HeroStatsPanel);

namespace {

// The order has to match the labels in txtValue, since one index picks both.
constexpr std::array kRows{&HeroStats::hp, &HeroStats::atk, &HeroStats::power, &HeroStats::speed};
}  // namespace

void HeroStatsPanel::Bind(Binder& layout) {
    layout.Field("txtLevel", txtLevel);
    layout.Field("arrTxtTags", arrTxtTags);
    layout.Field("txtValue", txtValue);
    layout.Field("imgSkill1", imgSkill1);
    layout.Field("imgPower1", imgPower1);
    layout.Field("imgPower2", imgPower2);
}

void HeroStatsPanel::Show(const CharacterData& hero) {
    txtLevel->SetText(fmt::format("{}/<size=25>{}</size>", hero.level, hero.levelMax));
    // Labels without a tag are hidden together with their parent: with 4 labels and 2 tags, the
    // last two go. Tags beyond the number of labels are not shown.
    for (size_t i = 0; i < arrTxtTags.size(); ++i) {
        const bool hasTag = i < hero.lstTagLists.size();
        arrTxtTags[i]->Object().Parent()->SetActive(hasTag);
        if (hasTag) arrTxtTags[i]->SetText(TrName(DataStarStoryMode::TagName(hero.lstTagLists[i])));
    }

    const HeroStats stats = HeroStats::Of(hero);
    for (size_t i = 0; i < kRows.size(); ++i) {
        txtValue.at(i)->SetText(Utils::formatStringWithDot(stats.*kRows[i]));
    }
    // Entries 1 to 3 are the same ones that SkillsOf reads for its first three skills.
    imgSkill1->SetSprite(hero.lstSkillData.at(1).sprSkill);
    imgPower1->SetSprite(hero.lstSkillData.at(2).sprSkill);
    imgPower2->SetSprite(hero.lstSkillData.at(3).sprSkill);
}
