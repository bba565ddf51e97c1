#pragma once

#include <vector>

#include "core/form_base.h"

struct CharacterData;

/// Lists the skills that rose with a level-up.
class PopupSkillUpgrade : public FormBase {
public:
    /// Opens only if one did.
    void CheckShowSkillUpgrade(const CharacterData& before, const CharacterData& after);

private:
    void Bind(Binder& layout) override;

    std::vector<Ref<GameObject>> objItems;
    std::vector<Ref<Image>> arrImgSkill;
    std::vector<Ref<Text>> arrTxtFisrt, arrTxtAfter;
};
