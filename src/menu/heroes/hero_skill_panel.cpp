/*
 * Fills the skill page for one hero: the icons, the highlight on the chosen skill, and either the
 * normal or the special description. Show stores the hero and redraws the skill kept in
 * idSkillSelected, so going from hero to hero leaves the same skill open. The click handlers work
 * from that stored hero and index, so Show has to come before a skill is chosen.
 */
#include "menu/heroes/hero_skill_panel.h"

#include "core/text/tr.h"
#include "data/data_extenstions.h"
#include "data/heroes/data_ingame.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/heroes/hero_stats.h"
#include "menu/heroes/popup_infor_skill.h"
#include "menu/menu_manager.h"
#include "screens/popup_title_notify.h"

REGISTER_COMPONENT(HeroSkillPanel);

namespace {

constexpr int kPower2 = 2;
// The special skill comes right after the four entries of SkillsOf and is the last button, so
// loops run up to it inclusive.
constexpr int kSpecial = 4;

}  // namespace

void HeroSkillPanel::Bind(Binder& layout) {
    layout.Field("arrImgSkill", arrImgSkill);
    layout.Field("arrObjSelectedSkill", arrObjSelectedSkill);
    layout.Field("objInforSkillNormal", objInforSkillNormal);
    layout.Field("objInforSkillSpecial", objInforSkillSpecial);
    layout.Field("objLockSpecialSkill", objLockSpecialSkill);
    layout.Field("txtNameSkill", txtNameSkill);
    layout.Field("txtLevelSkill", txtLevelSkill);
    layout.Field("txtDMG", txtDMG);
    layout.Field("txtKiUseSkill", txtKiUseSkill);
    layout.Field("txtInforSpecialSkill", txtInforSpecialSkill);
    layout.Field("txtLevelBreak", txtLevelBreak);
    layout.Handler("OnSetInforSkillHeroes", &HeroSkillPanel::OnSetInforSkillHeroes);
    layout.Handler("OnShowInforLockSkill", &HeroSkillPanel::OnShowInforLockSkill);
    layout.Handler("OnClickInfor", &HeroSkillPanel::OnClickInfor);
}

void HeroSkillPanel::Show(HeroPtr shown) {
    hero = std::move(shown);
    // The iterator is not checked against the end, so the layout has to list five images: four for
    // SkillsOf and a fifth for the special skill.
    auto image = arrImgSkill.begin();
    for (const HeroSkill& skill : SkillsOf(*hero)) (*image++)->SetSprite(skill.icon);
    arrImgSkill.at(kSpecial)->SetSprite(SpecialSkillIcon(*hero));

    // The special skill opens with the first breakthrough, and its level is the number of
    // breakthroughs.
    const bool isLocked = hero->indexBreakthrough == 0;
    arrImgSkill.at(kSpecial)->grey = isLocked;
    objLockSpecialSkill->SetActive(isLocked);
    txtLevelBreak->SetActive(!isLocked);
    txtLevelBreak->SetText(TrNumbered(Key::Level, hero->indexBreakthrough));
    // Runs last because it reads the new hero; the texts would otherwise still describe the
    // previous one.
    OnSetInforSkillHeroes(idSkillSelected);
}

void HeroSkillPanel::OnSetInforSkillHeroes(int idSkill) {
    idSkillSelected = idSkill;
    for (int i = 0; i <= kSpecial; ++i) arrObjSelectedSkill.at(i)->SetActive(i == idSkill);
    objInforSkillNormal->SetActive(idSkill != kSpecial);
    objInforSkillSpecial->SetActive(idSkill == kSpecial);
    // Has to leave before the lookup below, since SkillsOf ends at index 3.
    if (idSkill == kSpecial) {
        OnShowInforSpecialSkill();
        return;
    }

    const HeroSkill skill = SkillsOf(*hero).at(idSkill);
    // The second power shows two fixed decimals, so 12.5 reads as "12.50".
    const std::string cooldown =
        idSkill == kPower2 ? fmt::format("{:.2f}", skill.cooldown) : FloatText(skill.cooldown);
    txtNameSkill->SetKey(fmt::format("HeroSkillKind{}", idSkill));
    txtLevelSkill->SetText(fmt::format("{} ({}: {})", TrNumbered(Key::Level, skill.level),
                                       Tr("HeroMaxLevel"), skill.maxLevel));
    txtDMG->SetText(fmt::format("{} | {}: {}s", Tr("HeroSkillDamage", "X", skill.percent),
                                Tr(Key::Cooldown), cooldown));
    txtKiUseSkill->SetText(Tr(Key::Cost) + ": " + FloatText(skill.kiCost));
}

void HeroSkillPanel::OnShowInforSpecialSkill() {
    // A hero without a breakthrough gets the first row, so a locked skill previews what its first
    // breakthrough would give.
    const BreakThroughData& form = BreakthroughOf(*hero);
    // Tr fills in X, and Y and Z are replaced afterwards, so a translation may use those capitals
    // only as placeholders.
    std::string sentence = Tr("HeroSpecialGain", "X", form.percentIncrease);
    sentence = ReplaceAll(sentence, "Y", std::to_string(form.timeDuring));
    sentence = ReplaceAll(sentence, "Z", std::to_string(form.limitUse));
    txtInforSpecialSkill->SetText(DataExtenstions::GetSpecialNameSkill(hero->skillId) + "\n" +
                                  DataExtenstions::GetSpecialDesSkill(hero->skillId) + " " +
                                  sentence);
}

void HeroSkillPanel::OnShowInforLockSkill() {
    Menu().popupTitleNotify->Init(Key::TitleUnlockSpecial);
}

void HeroSkillPanel::OnClickInfor() {
    // The icon comes from the button itself, so the popup matches what was clicked.
    popupInforSkill->Init(Tr(fmt::format("HeroSkillHelp{}", idSkillSelected)),
                          arrImgSkill.at(idSkillSelected)->Sprite());
}
