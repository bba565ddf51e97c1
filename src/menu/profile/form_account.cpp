/*
 * Opening asks whether the server holds a user record. If it does, the player chooses which one to
 * keep; if not, this device's is saved there without asking. The answers arrive through
 * EventManager's signals, which are connected only while the screen is enabled. The busy panel
 * covers the check and whichever choice follows it.
 */
#include "menu/profile/form_account.h"

#include "engine/scene/binder.h"
#include "online/sync/event_manager.h"

REGISTER_COMPONENT(FormAccount);

void FormAccount::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("objLoading", objLoading);
    layout.Field("objPopupNotify", objPopupNotify);
    layout.Handler("OnClickChooseServer", &FormAccount::OnClickChooseServer);
    layout.Handler("OnClickChooseLocal", &FormAccount::OnClickChooseLocal);
}

void FormAccount::Open() {
    FormBase::Open();
    objPopupNotify->SetActive(false);
    objLoading->SetActive(true);
    EventManager::CheckUserExists();
}

void FormAccount::OnEnable() {
    EventManager::onCheckUserExists.Connect(
        *this, [this](bool isSuccess, bool exists) { OnCheckUserExist(isSuccess, exists); });
    EventManager::CallbackGetUser.Connect(*this, [this] { OnSynced(); });
    EventManager::onCallbackSaveUser.Connect(*this, [this] { OnSynced(); });
    // A failed load or save would otherwise leave the busy panel up for good.
    EventManager::onSyncFailed.Connect(*this, [this] { objLoading->SetActive(false); });
}

// Mirrors OnEnable: a signal connected there needs its line here too, or the hidden screen would
// go on answering it.
void FormAccount::OnDisable() {
    FormBase::OnDisable();
    EventManager::onCheckUserExists.Disconnect(*this);
    EventManager::CallbackGetUser.Disconnect(*this);
    EventManager::onCallbackSaveUser.Disconnect(*this);
    EventManager::onSyncFailed.Disconnect(*this);
}

void FormAccount::OnCheckUserExist(bool isSuccess, bool exists) {
    objLoading->SetActive(false);
    // After a failed check it is unknown whether the server has a record, so nothing is saved and
    // no choice is offered.
    if (!isSuccess) {
        Log::Debug("----------Request Check Exist Failed!-------------");
        return;
    }
    Log::Debug("-----------On Request Success!---------------");
    if (exists) {
        objPopupNotify->SetActive(true);
        return;
    }
    Log::Debug("----------Not have User Data in server!----------");
    // The busy panel is already down at this point, so this save runs without it.
    UserSaveLoad::SaveDataUser();
}

void FormAccount::OnClickChooseServer() {
    objLoading->SetActive(true);
    EventManager::GetDataGame();
}

void FormAccount::OnClickChooseLocal() {
    objLoading->SetActive(true);
    UserSaveLoad::SaveDataUser();
}

// Loading and saving both end here. After the save that nobody chose, both panels are already
// hidden and this changes nothing.
void FormAccount::OnSynced() {
    objPopupNotify->SetActive(false);
    objLoading->SetActive(false);
}
