/*
 * Shows the player's profile in whichever widgets the layout provides. Refresh runs each time the
 * card is enabled and again when the name, avatar or country popup raises its signal. It reads the
 * whole player anew and keeps no copy of it.
 */
#include "menu/profile/profile_card.h"

#include "data/countries.h"
#include "data/data_cache.h"
#include "engine/anim/figure.h"
#include "engine/anim/portrait.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/profile/popup_change_infor_user.h"
#include "menu/profile/popup_select_avatar.h"
#include "menu/profile/popup_select_national.h"
#include "modes/league/contender.h"

REGISTER_COMPONENT(ProfileCard);

void ProfileCard::Bind(Binder& layout) {
    // A field that the layout leaves out stays empty, which is why Refresh tests each one before
    // use.
    layout.OptionalField("txtName", txtName);
    layout.OptionalField("txtNational", txtNational);
    layout.OptionalField("imgNational", imgNational);
    layout.OptionalField("imgAvt", imgAvt);
    layout.OptionalField("figure", figure);
}

void ProfileCard::Awake() {
    for (Signal<>* changed : {&PopupChangeInforUser::onChangeName, &PopupSelectAvatar::onChangeAvt,
                              &PopupSelectNational::onChangeNational}) {
        changed->Connect(*this, [this] { Refresh(); });
    }
}

void ProfileCard::Refresh() {
    const Contender player = Contender::ThePlayer();
    // The avatar is a row of the hero table, while the look is the index of that row's charId.
    const int look = ToIndex(DataCache::HeroTable().at(player.avatar).charId);
    if (txtName) txtName->SetText(player.name);
    if (txtNational) txtNational->SetText(Countries::All().at(player.country).name);
    if (imgNational) imgNational->SetSprite(Countries::Flag(player.country));
    if (imgAvt) imgAvt->SetLook(look);
    if (figure) figure->SetLook(look);
}
