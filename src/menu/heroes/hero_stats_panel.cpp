#include "menu/heroes/hero_stats_panel.h"

#include <algorithm>

#include "core/text/tr.h"
#include "core/util/formats.h"
#include "data/heroes/character_data.h"
#include "data/modes/story.h"
#include "engine/scene/binder.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/heroes/hero_stats.h"

REGISTER_COMPONENT(HeroStatsPanel);

namespace {

constexpr std::array kRows{&HeroStats::hp, &HeroStats::atk, &HeroStats::power, &HeroStats::speed};
constexpr float kFillSeconds = 0.25f;

HeroStats AtLevel(CharacterData hero, int level) {
    hero.level = std::min(level, hero.levelMax);
    return HeroStats::Of(hero);
}

}  // namespace

void HeroStatsPanel::Bind(Binder& layout) {
    layout.Field("txtLevel", txtLevel);
    layout.Field("arrTxtTags", arrTxtTags);
    layout.Field("txtValue", txtValue);
    layout.Field("txtGain", txtGain);
    layout.Field("imgBar", imgBar);
}

void HeroStatsPanel::Show(const CharacterData& hero) {
    txtLevel->SetText(fmt::format("{}/<size=25>{}</size>", hero.level, hero.levelMax));
    for (size_t i = 0; i < arrTxtTags.size(); ++i) {
        const bool hasTag = i < hero.lstTagLists.size();
        arrTxtTags[i]->Object().Parent()->SetActive(hasTag);
        if (hasTag) arrTxtTags[i]->SetText(TrName(DataStarStoryMode::TagName(hero.lstTagLists[i])));
    }

    const HeroStats now = HeroStats::Of(hero);
    const HeroStats next = AtLevel(hero, hero.level + 1);
    const HeroStats last = AtLevel(hero, hero.levelMax);
    for (size_t i = 0; i < kRows.size(); ++i) {
        const auto stat = kRows[i];
        const double gain = next.*stat - now.*stat;
        txtValue.at(i)->SetText(Utils::formatStringWithDot(now.*stat));
        txtGain.at(i)->SetText(gain > 0 ? "+" + Utils::formatStringWithDot(gain) : "");
        Tween::Property(*imgBar.at(i), &Image::fillAmount, &Image::SetFill,
                        static_cast<float>(now.*stat / last.*stat), kFillSeconds);
    }
}
