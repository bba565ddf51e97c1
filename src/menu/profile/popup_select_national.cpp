/*
 * Builds one button per country when the picker awakes and keeps the buttons in the order of
 * Countries::All(), so a country's index is also its button's index. A tap runs back into the
 * popup, which moves the highlight, stores the index and then raises onChangeNational.
 */
#include "menu/profile/popup_select_national.h"

#include <utility>

#include "data/countries.h"
#include "data/save/key_data.h"
#include "engine/scene/binder.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "modes/league/contender.h"
#include "platform/prefs.h"

REGISTER_COMPONENT(ItemFlagNational);
REGISTER_COMPONENT(PopupSelectNational);

void ItemFlagNational::Bind(Binder& layout) {
    layout.Field("imgNational", imgNational);
    layout.Field("txtNational", txtNational);
    layout.Field("objSelected", objSelected);
    // The lambda reads onTapped at the time of the tap, so Init may set it after this handler is
    // registered.
    layout.Handler("OnClickSelect", [this] { onTapped(); });
}

void ItemFlagNational::Init(int country, std::function<void()> tapped) {
    imgNational->SetSprite(Countries::Flag(country));
    txtNational->SetText(Countries::All().at(country).name);
    onTapped = std::move(tapped);
}

void PopupSelectNational::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("list", list);
    layout.Field("cell", cell);
}

void PopupSelectNational::Awake() {
    for (int country = 0; country < std::ssize(Countries::All()); ++country) {
        auto& item = cell.Instantiate<ItemFlagNational>(&list->Object());
        // The index is captured by value because the loop variable is gone when the tap comes.
        item.Init(country, [this, country] { OnClickSelectNational(country); });
        arrItemFlagNationals.emplace_back(item);
    }
}

void PopupSelectNational::Open() {
    FormBase::Open();
    const int country = Contender::ThePlayer().country;
    Select(country);
    list->CentreOn(*arrItemFlagNationals.at(country)->GetComponent<Widget>());
}

void PopupSelectNational::Select(int country) {
    for (int i = 0; i < std::ssize(arrItemFlagNationals); ++i) {
        if (i == country) {
            arrItemFlagNationals[i]->OnSelect();
        } else {
            arrItemFlagNationals[i]->Deselected();
        }
    }
}

void PopupSelectNational::OnClickSelectNational(int country) {
    Select(country);
    // Stored before the signal, as a listener such as ProfileCard reads the player again when it
    // is raised.
    ObscuredPrefs::SetInt(KeyData::keyIDNational, country);
    onChangeNational.Emit();
}
