/*
 * Talks to the backend about one user record and turns each outcome into a signal. A save takes
 * two round trips: a status request learns whether the stored hash is in sync, and its reply
 * decides what the upload signs. A load and an existence check take one. The hash under kHashKey
 * links the calls, as an accepted save stores the new one for later requests to send.
 */
#include "online/sync/event_manager.h"

#include <fmt/format.h>

#include "online/net_runner.h"
#include "online/wire.h"
#include "platform/md5.h"
#include "platform/prefs.h"
#include "platform/settings.h"

using REVozAvev::User;
namespace UserDataManager = REVozAvev::UserDataManager;

namespace EventManager {
namespace {

constexpr const char* kHashKey = "sync_hash";
constexpr const char* keyFbId = "key_facebook_id";

std::string UserAddress(const char* path, const User& record) {
    return fmt::format("{0}{1}?player_id={2}&fb_id={2}", Settings::Current().backendUrl, path,
                       Http::Escape(record.fb_id));
}

std::string StatusAddress(const User& record, const std::string& hash) {
    return UserAddress(NetRunner::urlGetSyncStt, record) + "&sync_hash=" + Http::Escape(hash);
}

struct Status {
    bool answered;
    bool exists;
    bool outOfDate;
};

// The codes 200 and "200" read alike. A reply with code 404 is answered but neither exists nor is
// out of date, while code 200 without a sync_status of true is out of date. Without a readable
// code nothing was answered.
Status ReadStatus(const HttpResponse& response) {
    const Wire::Json reply = Wire::Parse(response.text);
    const std::string code = Wire::Text(Wire::Member(reply, "code"));
    const bool inSync = Wire::Member(Wire::Member(reply, "data"), "sync_status") == true;
    return {!code.empty(), code == "200", code == "200" && !inSync};
}

void Fail(const HttpResponse&) {
    onSyncFailed.Emit();
}

void OnSaved(const HttpResponse& response) {
    const Wire::Json reply = Wire::Parse(response.text);
    const std::string hash = Wire::Text(Wire::Member(Wire::Member(reply, "data"), "new_sync_hash"));
    // An accepted save must bring a new hash; without one the old hash stays stored.
    if (hash.empty()) return Fail(response);
    PlayerPrefs::SetString(kHashKey, hash);
    onCallbackSaveUser.Emit();
}

void OnLoaded(const HttpResponse& response) {
    Log::Debug("result get: {}", response.text);
    // A reply without data becomes the text null here, which User::Parse rejects, so the stored
    // record survives.
    const auto record = User::Parse(Wire::Dump(Wire::Member(Wire::Parse(response.text), "data")));
    if (!record) return Fail(response);
    UserDataManager::SetUser(*record);
    CallbackGetUser.Emit();
}

}  // namespace

void CheckUserExists() {
    NetRunner::Get(
        StatusAddress(UserDataManager::user(), PlayerPrefs::GetString(kHashKey)),
        [](const HttpResponse& response) {
            const Status status = ReadStatus(response);
            onCheckUserExists.Emit(status.answered, status.exists);
        },
        [](const HttpResponse&) { onCheckUserExists.Emit(false, false); });
}

void SaveDataGame(User record) {
    // Read once, so that the status request, the signature and the body use the same hash even if
    // the stored one changes meanwhile.
    const std::string hash = PlayerPrefs::GetString(kHashKey);
    const auto upload = [record, hash](const HttpResponse& response) mutable {
        const Status status = ReadStatus(response);
        if (!status.answered) return Fail(response);

        const Settings& settings = Settings::Current();
        const std::string& joint = settings.syncSeparator;
        std::string signedText =
            record.fb_id + joint + record.player_id + joint + settings.accessKey;
        // A first save has no stored hash, so there is nothing to add even when the backend
        // reports out of date.
        if (status.outOfDate && !hash.empty()) signedText += joint + hash;
        record.checksum = Md5Hex(signedText);
        record.sync_hash = hash;
        record.fb_id = PlayerPrefs::GetString(keyFbId);
        NetRunner::Send(settings.backendUrl + NetRunner::urlSaveUser, record.ToJson(), true,
                        OnSaved, Fail);
    };
    NetRunner::Get(StatusAddress(record, hash), upload, Fail);
}

void GetDataGame() {
    NetRunner::Get(UserAddress(NetRunner::urlGetUser, UserDataManager::user()), OnLoaded, Fail);
}

}  // namespace EventManager
