/*
 * Builds the HTTP requests and sends them all through Run, which adds the key, picks the callback
 * and logs the outcome. Get, Send and Upload differ in the method, the key and the log label.
 * LoadEvent composes a query and goes through Get.
 */
#include "online/net_runner.h"

#include <utility>

#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace NetRunner {
namespace {

constexpr const char* kPushLogKey = "keyIsOpenPushLog";

/// How a reply that came is logged.
enum class Reply { Get, Send, Upload };

void Run(HttpRequest request, bool withKey, Reply reply, WebCallback success, WebCallback failure) {
    if (withKey) request.headers.emplace_back("access-key", Settings::Current().accessKey);
    // The lambda copies the callbacks, as Run has returned when the reply comes. No owner is
    // passed here, so whatever a callback refers to has to live until then.
    Http::Send(std::move(request), [=](const HttpResponse& response) {
        // A missing callback is skipped. The callback runs before the reply is logged, so its own
        // log lines come first.
        if (const WebCallback& callback = response.Ok() ? success : failure) callback(response);
        if (!response.Ok()) {
            Log::Debug("{}: {}", Http::WithoutQuery(response.url), response.error);
        } else if (reply == Reply::Upload) {
            Log::Debug("Response: {}", response.text);
        } else {
            Log::Debug("Response-{}: {} ", reply == Reply::Get ? "Get" : "Send", response.text);
        }
    });
}

HttpRequest Post(std::string url, std::string json) {
    return {.url = std::move(url),
            .method = HttpRequest::Method::Post,
            .headers = {{"Accept", "text/json"}, {"Content-Type", "application/json"}},
            .body = std::move(json)};
}

}  // namespace

std::string GetKey(const std::map<std::string, std::string>& map, const std::string& key) {
    // A missing key and a key stored with empty text give the same result.
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

bool IsOpenPushLog() {
    // The switch is on until it is first turned off; a stored value other than 1 reads as off.
    return PlayerPrefs::GetInt(kPushLogKey, 1) == 1;
}

void SetOpenPushLog(bool isOpen) {
    PlayerPrefs::SetInt(kPushLogKey, isOpen ? 1 : 0);
}

void Get(std::string url, WebCallback success, WebCallback failure) {
    Run({.url = std::move(url)}, true, Reply::Get, std::move(success), std::move(failure));
}

void Send(std::string url, std::string json, bool withKey, WebCallback success,
          WebCallback failure) {
    Run(Post(std::move(url), std::move(json)), withKey, Reply::Send, std::move(success),
        std::move(failure));
}

void Upload(std::string url, std::string json) {
    Run(Post(std::move(url), std::move(json)), false, Reply::Upload, {}, {});
}

void LoadEvent(const std::string& key, WebCallback success, WebCallback failure) {
    const Settings& settings = Settings::Current();
    // The path constant ends in "player_id=", so the id has to follow directly and later
    // parameters start with "&": id "abc" and key "shop" give
    // "player_id=abc&key=shop&environment=" and the environment. Escaping keeps a "&" inside a
    // value from starting another parameter.
    std::string url =
        settings.backendUrl + urlRemoteAllKey + Http::Escape(Device::Facts().uniqueId);
    Log::Debug("URL: {}", Http::WithoutQuery(url));
    if (!key.empty()) url += "&key=" + Http::Escape(key);
    Get(url + "&environment=" + Http::Escape(settings.environment), std::move(success),
        std::move(failure));
}

}  // namespace NetRunner
