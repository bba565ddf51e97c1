#include "menu/profile/form_account.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "online/sync/event_manager.h"

REGISTER_COMPONENT(FormAccount);

void FormAccount::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("objLoading", objLoading);
    layout.Field("objPopupNotify", objPopupNotify);
    layout.Field("txtStatus", txtStatus);
    layout.Handler("OnClickChooseServer", &FormAccount::OnClickChooseServer);
    layout.Handler("OnClickChooseLocal", &FormAccount::OnClickChooseLocal);
}

void FormAccount::Open() {
    FormBase::Open();
    txtStatus->SetText("");
    objPopupNotify->SetActive(false);
    objLoading->SetActive(true);
    EventManager::CheckUserExists();
}

void FormAccount::OnEnable() {
    EventManager::onCheckUserExists.Connect(
        *this, [this](bool isSuccess, bool exists) { OnCheckUserExist(isSuccess, exists); });
    EventManager::CallbackGetUser.Connect(*this, [this] { OnSynced(); });
    EventManager::onCallbackSaveUser.Connect(*this, [this] { OnSynced(); });
    EventManager::onSyncFailed.Connect(*this, [this] { OnFailed(); });
}

void FormAccount::OnDisable() {
    FormBase::OnDisable();
    EventManager::onCheckUserExists.Disconnect(*this);
    EventManager::CallbackGetUser.Disconnect(*this);
    EventManager::onCallbackSaveUser.Disconnect(*this);
    EventManager::onSyncFailed.Disconnect(*this);
}

void FormAccount::OnCheckUserExist(bool isSuccess, bool exists) {
    if (!isSuccess) {
        Log::Debug("----------Request Check Exist Failed!-------------");
        return OnFailed();
    }
    Log::Debug("-----------On Request Success!---------------");
    objLoading->SetActive(false);
    if (exists) {
        txtStatus->SetKey("AccountChoose");
        objPopupNotify->SetActive(true);
        return;
    }
    Log::Debug("----------Not have User Data in server!----------");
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

void FormAccount::OnSynced() {
    txtStatus->SetKey("AccountSynced");
    objPopupNotify->SetActive(false);
    objLoading->SetActive(false);
}

void FormAccount::OnFailed() {
    txtStatus->SetKey("CannotConnectServer");
    objLoading->SetActive(false);
}
