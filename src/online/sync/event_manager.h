#pragma once

#include "engine/base/signal.h"
#include "online/sync/user.h"

/// The user sync's three requests. Each ends in exactly one signal.
namespace EventManager {

/// Whether the request succeeded, and whether the backend holds a record.
inline Signal<bool, bool> onCheckUserExists;
/// A loaded record was stored.
inline Signal<> CallbackGetUser;
/// The backend accepted a save.
inline Signal<> onCallbackSaveUser;
/// A load or a save failed, or its reply was unusable. Nothing was changed.
inline Signal<> onSyncFailed;

void CheckUserExists();
void SaveDataGame(REVozAvev::User record);
void GetDataGame();

}  // namespace EventManager

namespace UserSaveLoad {

/// Saves the stored record to the backend.
inline void SaveDataUser() {
    EventManager::SaveDataGame(REVozAvev::UserDataManager::user());
}

}  // namespace UserSaveLoad
