#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

class Database;

/// A request as the local server received it.
struct ServerRequest {
    std::string method;
    /// The path with its query, as sent.
    std::string target;
    std::map<std::string, std::string> query;
    /// By name in lower case.
    std::map<std::string, std::string> headers;
    std::string body;

    std::string Query(const std::string& name) const {
        return query.contains(name) ? query.at(name) : "";
    }
};

struct ServerReply {
    int status = 200;
    std::string body = "{}";
};

/// One endpoint. Handlers run one at a time; a body they cannot read is answered with status 400.
struct Route {
    std::string method;
    std::string path;
    bool needsKey;
    std::function<ServerReply(const ServerRequest&)> answer;
};

/// The user notice, the remote configuration and the user sync.
std::vector<Route> BackendRoutes(Database& database, std::string accessKey,
                                 std::string syncSeparator);

/// The leaderboards. `playerId` is never offered as an opponent.
std::vector<Route> BoardRoutes(Database& database, std::string playerId);
