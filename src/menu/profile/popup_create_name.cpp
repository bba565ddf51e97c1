/*
 * Proposes a random name that begins with "Stick". Confirming stores the name, announces it, sends
 * the player's data and asks for the tower's board, in that order. A name that is empty or has
 * special characters only brings up a warning.
 */
#include "menu/profile/popup_create_name.h"

#include "core/util/random_tools.h"
#include "core/util/text_utils.h"
#include "data/save/key_data.h"
#include "data/save/saved.h"
#include "engine/scene/binder.h"
#include "engine/scene/world.h"
#include "engine/ui/text_input.h"
#include "menu/profile/boards/form_leaderboard_power_mode.h"
#include "menu/profile/popup_change_infor_user.h"
#include "online/net_controller.h"

REGISTER_COMPONENT(PopupCreateName);

namespace {

constexpr float kWarningSeconds = 2;
constexpr SavedFlag kWasAsked{"keyNameAsked"};

}  // namespace

void PopupCreateName::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("inputName", inputName);
    layout.Field("txtWarning", txtWarning);
    layout.Handler("OnClickCreateName", &PopupCreateName::OnClickCreateName);
}

void PopupCreateName::Open() {
    inputName->SetText("Stick" + Utils::GetRandomNameStick());
    FormBase::Open();
}

void PopupCreateName::OpenOnce() {
    if (kWasAsked) return;
    // Set before the pop-up opens, so leaving it without giving a name still counts as having been
    // asked.
    kWasAsked = true;
    Open();
}

void PopupCreateName::OnClickCreateName() {
    const std::string& name = inputName->GetText();
    if (name.empty() || Utils::HasSpecialCharacter(name)) {
        txtWarning->SetActive(true);
        // The earlier timer would hide the new warning too soon: after tries at 0 and 1.5 seconds,
        // the text would go at 2 instead of 3.5.
        hideWarning.Stop();
        hideWarning = After(kWarningSeconds, [this] { txtWarning->SetActive(false); });
        return;
    }
    // Stored ahead of the signal and the upload, so that whatever reads the stored name from here
    // on finds the new one.
    ObscuredPrefs::SetString(KeyData::keyNamePlayer, name);
    PopupChangeInforUser::onChangeName.Emit();
    NetController::instance->SendDataToServer();
    SceneRef<FormLeaderboardPowerMode>()->OnGetLeaderboard();
    Close();
}
