/*
 * Announces the player to the backend and fetches the remote configuration. Start fills in the
 * identity, posts the notice and requests the configuration without waiting for either answer. A
 * valid configuration is stored through RemoteConfigManager first and announced through OnCallback
 * second.
 */
#include "online/net_manager.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/time/calendar.h"
#include "online/messages.h"
#include "online/net_runner.h"
#include "online/remote_config.h"
#include "online/wire.h"
#include "platform/application.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace REVozAvev {
namespace {

// The stored configuration stays as it was and OnCallback is not raised, so listeners keep their
// values.
void CallbackFail(const HttpResponse& response) {
    Log::Debug("failed remote callback: {}", response.text);
}

void CallbackSuccess(const HttpResponse& response) {
    // A reply that does not even mention its values is no answer at all.
    if (!Contains(response.text, "data")) return;
    Log::Debug("---------------callback true : {}", response.text);
    const auto config = RemoteConfigData::Parse(response.text);
    if (!config) return;
    // Must come before the signal, because the listeners read the configuration back from the
    // store.
    RemoteConfigManager::SetConfig(*config);
    NetManager::OnCallback.Emit();
}

}  // namespace

NetManager& NetManager::Instance() {
    static NetManager instance;
    return instance;
}

void NetManager::Start(std::string loggerAddress) {
    // Logged before the next line moves the text out of the parameter.
    Log::Debug("Start Connect With: {}", Http::WithoutQuery(loggerAddress));
    uri = std::move(loggerAddress);
    version = Application::kVersion;
    platform = "android";
    country = Device::Facts().region;
    SendNotifyUser();
    // With an empty key the request carries no key parameter.
    LoadRemoteConfig("");
}

void NetManager::SendNotifyUser() const {
    const DeviceFacts& device = Device::Facts();
    CSNotifyUser notice{
        .player_id = device.uniqueId, .player_name = device.uniqueId, .timezone = device.timeZone};
    // Needs the finished notice for its clientTime: time 1700 and device "ab" give "1700ab".
    notice.request_id = std::to_string(notice.clientTime) + device.uniqueId;
    Send(Settings::Current().backendUrl + NetRunner::urlNotifyUser, true, CSNotifyUser::kTypeName,
         Wire::Dump(Wire::Encode(notice)));
}

void NetManager::LoadRemoteConfig(const std::string& key) const {
    NetRunner::LoadEvent(key, CallbackSuccess, CallbackFail);
}

void NetManager::Send(const std::string& url, bool withKey, std::string_view typeName,
                      const std::string& json) const {
    // The log lines come before the address check, so a message with an empty address is logged
    // though not posted.
    Log::Debug("<color=#0092cc>{}</color>", Calendar::Now().ToString());
    Log::Debug("<color=#0092cc>{}</color>", typeName);
    Log::Debug("<color=#0092cc>{}</color>", json);
    if (!url.empty()) NetRunner::Send(url, json, withKey);
}

}  // namespace REVozAvev
