/*
 * Fills a popup with the text and icon that the caller hands over, and opens it once the new
 * content is in place.
 */
#include "menu/heroes/popup_infor_skill.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(PopupInforSkill);

void PopupInforSkill::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtInfor", txtInfor);
    layout.Field("imgSkill", imgSkill);
}

void PopupInforSkill::Init(std::string_view strInfor, Art icon) {
    txtInfor->SetText(strInfor);
    imgSkill->SetSprite(icon);
    Open();
}
