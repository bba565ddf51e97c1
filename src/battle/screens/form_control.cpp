/*
 * Fills the controls guide with the pictures of the fight's buttons, most of them handed in and
 * the special one read at each opening.
 */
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
    // The guide's last row, the special form, shows the special button as it stands.
    const BattleButton special = BattleButton::Special;
    arrImgSkill.at(ToIndex(special))
        ->SetSprite((*Fight().btnSkillCanvas)[special].imgIcon->Sprite());
    FormBase::Open();
}

// Face i goes to row i. Rows beyond the given faces keep their picture, and more faces than rows
// throws.
void FormControl::SetImgSkill(std::span<const Image* const> faces) {
    for (size_t i = 0; i < faces.size(); ++i) arrImgSkill.at(i)->SetSprite(faces[i]->Sprite());
}

void FormControl::Close() {
    PlaySoundClick();
    FormBase::Close();
}
