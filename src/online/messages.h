#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "engine/time/calendar.h"
#include "online/net_manager.h"

// What the game posts to its backend and event logger. The described order is the order on the
// wire.
namespace REVozAvev {

/// Each message also names its type, as the debug log shows it (`kTypeName`).
struct CSMessage {
    /// Milliseconds from 1970 to the local clock's reading, with no conversion to UTC.
    std::int64_t clientTime =
        (Calendar::Now() - DateTime::UnixEpoch()).ticks / (TimeSpan::kTicksPerSecond / 1000);
};
BOOST_DESCRIBE_STRUCT(CSMessage, (), (clientTime))

/// A message that carries the identity of the game as it was when the message was made.
struct CSLog : CSMessage {
    std::string country = NetManager::Instance().country;
    std::string version = NetManager::Instance().version;
    std::string platform = NetManager::Instance().platform;
};

struct CSLevelLog : CSLog {
    static const char* GetEvent() { return "cs_level_log"; }
    static constexpr const char* kTypeName = "REVozAvev.CSLevelLog";

    int level;
    std::string difficulty;
    int duration;
    std::string status;
    std::string where;
};
BOOST_DESCRIBE_STRUCT(CSLevelLog, (CSMessage),
                      (level, difficulty, duration, status, where, country, version, platform))

struct CSResourceLog : CSLog {
    static const char* GetEvent() { return "cs_resource_log"; }
    static constexpr const char* kTypeName = "REVozAvev.CSResourceLog";

    std::string flowType;
    std::string itemType;
    std::string itemId;
    std::string currency;
    int amount;
    int level;
};
BOOST_DESCRIBE_STRUCT(CSResourceLog, (CSMessage),
                      (flowType, itemType, itemId, currency, amount, level, country, version,
                       platform))

struct CSAdLog : CSLog {
    static const char* GetEvent() { return "cs_ad_log"; }
    static constexpr const char* kTypeName = "REVozAvev.CSAdLog";

    std::string sessionId;
    std::string type;
    std::string adId;
    std::string adSource;
    std::string adName;
    std::string adWhere;
    int level;
};
BOOST_DESCRIBE_STRUCT(CSAdLog, (CSMessage),
                      (sessionId, type, adId, adSource, adName, adWhere, level, country, version,
                       platform))

struct CSUpdateAdLog : CSMessage {
    static const char* GetEvent() { return "cs_update_ad_log"; }
    static constexpr const char* kTypeName = "REVozAvev.CSUpdateAdLog";

    std::string sessionId;
    std::string status;
};
BOOST_DESCRIBE_STRUCT(CSUpdateAdLog, (CSMessage), (sessionId, status))

struct CSLoadGameLog : CSMessage {
    static const char* GetEvent() { return "cs_load_game_log"; }
    static constexpr const char* kTypeName = "REVozAvev.CSLoadGameLog";

    std::int64_t timeLoadGame;
    int level;
};
BOOST_DESCRIBE_STRUCT(CSLoadGameLog, (CSMessage), (timeLoadGame, level))

struct CSNotifyUser : CSLog {
    static constexpr const char* kTypeName = "CSNotifyUser";

    std::string request_id;
    std::string player_id;
    std::string player_name;
    std::string timezone;
};
BOOST_DESCRIBE_STRUCT(CSNotifyUser, (CSMessage),
                      (request_id, player_id, player_name, version, platform, country, timezone))

}  // namespace REVozAvev
