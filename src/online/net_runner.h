#pragma once

#include <map>
#include <string>

#include "platform/http.h"

/// Carries requests to the backend and the event logger: each is fired once, with no retry. A
/// network error, five seconds without an answer and a status of 400 or above are failures.
namespace NetRunner {

using WebCallback = Http::Callback;

/// Paths below the backend's address.
inline constexpr const char* urlRemoteAllKey = "api/remote_config.jsp?player_id=";
inline constexpr const char* urlNotifyUser = "api/user.jsp";
inline constexpr const char* urlGetSyncStt = "api/get_sync_status.jsp";
inline constexpr const char* urlGetUser = "api/get_user_data.jsp";
inline constexpr const char* urlSaveUser = "api/save_user_data.jsp";

/// The map's value for `key`, or empty text.
std::string GetKey(const std::map<std::string, std::string>& map, const std::string& key);

/// A stored switch for the logs of push messages.
bool IsOpenPushLog();
void SetOpenPushLog(bool isOpen);

/// A GET, always with the access key.
void Get(std::string url, WebCallback success, WebCallback failure = {});

/// Posts JSON.
void Send(std::string url, std::string json, bool withKey, WebCallback success = {},
          WebCallback failure = {});

/// Posts JSON without the key, calls nobody back and logs the reply as "Response: " and its text.
void Upload(std::string url, std::string json);

/// Asks for the remote configuration.
void LoadEvent(const std::string& key, WebCallback success, WebCallback failure);

}  // namespace NetRunner
