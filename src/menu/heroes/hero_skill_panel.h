#pragma once

#include <vector>

#include "data/heroes/character_data.h"
#include "engine/scene/world.h"

class Image;
class PopupInforSkill;
class Text;

/// The skill page of the hero screen: five buttons, and what the chosen skill does.
class HeroSkillPanel : public Component {
public:
    /// Keeps the choice of skill.
    void Show(HeroPtr shown);
    void ChooseFirstSkill() { idSkillSelected = 0; }

private:
    void Bind(Binder& layout) override;
    void OnSetInforSkillHeroes(int idSkill);
    void OnShowInforSpecialSkill();
    void OnShowInforLockSkill();
    void OnClickInfor();

    HeroPtr hero;
    int idSkillSelected = 0;
    std::vector<Ref<Image>> arrImgSkill;
    std::vector<Ref<GameObject>> arrObjSelectedSkill;
    Ref<GameObject> objInforSkillNormal, objInforSkillSpecial, objLockSpecialSkill;
    Ref<Text> txtNameSkill, txtLevelSkill, txtDMG, txtKiUseSkill;
    Ref<Text> txtInforSpecialSkill, txtLevelBreak;
    SceneRef<PopupInforSkill> popupInforSkill;
};
