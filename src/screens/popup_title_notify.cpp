/*
 * Sets the text before opening; the key version translates and hands over to the text version, and
 * closing plays the click sound first.
 */
#include "screens/popup_title_notify.h"

#include "core/text/tr.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(PopupTitleNotify);

void PopupTitleNotify::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtTitle", txtTitle);
}

void PopupTitleNotify::Init(Key key) {
    Init(Tr(key));
}

void PopupTitleNotify::Init(std::string_view text) {
    txtTitle->SetText(text);
    Open();
}

void PopupTitleNotify::Close() {
    PlaySoundClick();
    FormBase::Close();
}
