/*
 * Lets the player edit the name, which is stored only after the special-character check passes,
 * and opens the avatar and country pickers. The input field is reloaded from the stored name on
 * opening, on cancelling and after a warning, so rejected or abandoned typing does not stay. The
 * canvas group is blocked while a warning shows, and OnDisable reads that same flag to tell
 * whether there is a warning to end.
 */
#include "menu/profile/popup_change_infor_user.h"

#include "core/text/localization_manager.h"
#include "core/util/text_utils.h"
#include "data/save/key_data.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "menu/profile/popup_select_avatar.h"
#include "menu/profile/popup_select_national.h"
#include "modes/league/contender.h"
#include "platform/prefs.h"

REGISTER_COMPONENT(PopupChangeInforUser);

namespace {
constexpr float kWarningSeconds = 1.5f;
}

void PopupChangeInforUser::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("ipFieldName", ipFieldName);
    layout.Field("objWarningName", objWarningName);
    layout.Field("objPopupChangeName", objPopupChangeName);
    layout.Field("txtCoinPvpNeedChange", txtCoinPvpNeedChange);
    layout.Field("canvasGroup", canvasGroup);
    layout.Handler("OnCheckEditName", &PopupChangeInforUser::OnCheckEditName);
    // The lambda drops the check's result, which only OnCheckEditName needs.
    layout.Handler("OnCheckEndSpecialChar", [this] { OnCheckEndSpecialChar(); });
    layout.Handler("OnClickEditAvt", [this] { popupSelectAvt->Open(); });
    layout.Handler("OnClickEditNational", [this] { popupSelectNational->Open(); });
    layout.Handler("OnCancelChangeName", &PopupChangeInforUser::OnCancelChangeName);
    layout.Handler("OnClickClose", [this] {
        OnCancelChangeName();
        Close();
    });
}

void PopupChangeInforUser::Open() {
    PlaySoundClick();
    OnRollbackName();
    FormBase::Open();
    txtCoinPvpNeedChange->SetText(LocalizationManager::GetLocalizedValue("Free"));
}

void PopupChangeInforUser::OnDisable() {
    FormBase::OnDisable();
    // Hiding ends the warning's sequence, which must not leave the pop-up blocked.
    if (canvasGroup && !canvasGroup->interactable) EndWarning();
}

// A rejected name keeps the pop-up open with its warning. An unchanged one is neither stored nor
// announced, but the pop-up still closes.
void PopupChangeInforUser::OnCheckEditName() {
    if (!OnCheckEndSpecialChar()) return;
    if (ipFieldName->GetText() != Contender::ThePlayer().name) {
        ObscuredPrefs::SetString(KeyData::keyNamePlayer, ipFieldName->GetText());
        onChangeName.Emit();
    }
    Close();
}

bool PopupChangeInforUser::OnCheckEndSpecialChar() {
    if (!Utils::HasSpecialCharacter(ipFieldName->GetText())) return true;
    StartSequence(IEShowWarningName());
    return false;
}

Sequence PopupChangeInforUser::IEShowWarningName() {
    objWarningName->SetActive(true);
    // Blocks input for the 1.5 seconds, since EndWarning puts the stored name back and would wipe
    // anything typed meanwhile.
    canvasGroup->interactable = false;
    co_await Seconds{kWarningSeconds};
    EndWarning();
}

// Reached from the sequence when its time is up, or from OnDisable when the pop-up is hidden
// sooner.
void PopupChangeInforUser::EndWarning() {
    OnRollbackName();
    objWarningName->SetActive(false);
    canvasGroup->interactable = true;
}

void PopupChangeInforUser::OnCancelChangeName() {
    OnRollbackName();
    objPopupChangeName->SetActive(false);
    PlaySoundClick();
}

void PopupChangeInforUser::OnRollbackName() {
    ipFieldName->SetText(Contender::ThePlayer().name);
}
