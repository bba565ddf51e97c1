#pragma once

#include "core/form_base.h"

/// Settles whether the backend's user record or this device's is kept. That record is not the
/// player's progress, which never leaves the device. No button leads here.
class FormAccount : public FormBase {
public:
    /// Asks the backend whether it holds a record.
    void Open() override;

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCheckUserExist(bool isSuccess, bool exists);
    void OnClickChooseServer();
    void OnClickChooseLocal();
    void OnSynced();

    Ref<GameObject> objLoading, objPopupNotify;
};
