/*
 * Decides whether the configured version is above the running one, shows it, and opens the update
 * when the player agrees.
 */
#include "menu/profile/form_update.h"

#include "core/util/text_utils.h"
#include "engine/base/strings.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "online/qx_interface.h"
#include "platform/application.h"

REGISTER_COMPONENT(FormUpdate);

bool FormUpdate::IsDue() {
    // Versions compare as decimal numbers, so 1.3 counts as newer than 1.25. An equal version is
    // not due.
    return QX_Interface::current->version > Utils::GetFloat(Application::kVersion);
}

void FormUpdate::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtVer", txtVer);
    layout.Handler("OnClickUpdateNow", &FormUpdate::OnClickUpdateNow);
}

void FormUpdate::Open() {
    txtVer->SetText("V" + FloatText(QX_Interface::current->version));
    FormBase::Open();
}

void FormUpdate::OnClickUpdateNow() {
    QX_Interface::current->OpenUpdate();
    Close();
}
