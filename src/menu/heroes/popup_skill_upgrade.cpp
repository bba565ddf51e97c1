/*
 * Compares a hero's skills before and after a level-up and shows a row for each one whose level
 * rose. Rows are matched by index, so both lists from SkillsOf must keep the same order, and the
 * layout must supply a row for each skill.
 */
#include "menu/heroes/popup_skill_upgrade.h"

#include "core/text/tr.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/heroes/hero_stats.h"

REGISTER_COMPONENT(PopupSkillUpgrade);

void PopupSkillUpgrade::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("objItems", objItems);
    layout.Field("arrImgSkill", arrImgSkill);
    layout.Field("arrTxtFisrt", arrTxtFisrt);
    layout.Field("arrTxtAfter", arrTxtAfter);
}

void PopupSkillUpgrade::CheckShowSkillUpgrade(const CharacterData& before,
                                              const CharacterData& after) {
    const auto old = SkillsOf(before);
    const auto skills = SkillsOf(after);
    bool hasAnyRisen = false;
    for (size_t i = 0; i < skills.size(); ++i) {
        const bool hasRisen = old[i].level < skills[i].level;
        hasAnyRisen |= hasRisen;
        objItems.at(i)->SetActive(hasRisen);
        arrImgSkill.at(i)->SetSprite(skills[i].icon);
        // Derived from the new level and not read from `old`: a skill now at 3 shows 2 here and 3
        // beside it. Rows that did not rise are filled as well, but stay hidden.
        arrTxtFisrt.at(i)->SetText(TrNumbered(Key::Level, skills[i].level - 1));
        arrTxtAfter.at(i)->SetText(TrNumbered(Key::Level, skills[i].level));
    }
    if (hasAnyRisen) Open();
}
