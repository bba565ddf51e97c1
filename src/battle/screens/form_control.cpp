#include "battle/screens/form_control.h"

#include "battle/controls/button_skill_canvas.h"
#include "battle/fighter/fight.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(FormControl);

void FormControl::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("arrImgSkill", arrImgSkill);
}

void FormControl::Open() {
    SetImgSkill();
    FormBase::Open();
}

void FormControl::SetImgSkill() {
    for (const BattleButton role : EnumValues<BattleButton>()) {
        arrImgSkill.at(ToIndex(role))->SetSprite((*Fight().btnSkillCanvas)[role].imgIcon->Sprite());
    }
}

void FormControl::Close() {
    PlaySoundClick();
    FormBase::Close();
}
