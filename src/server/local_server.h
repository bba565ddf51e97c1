#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/database.h"
#include "platform/settings.h"
#include "server/route.h"

namespace httplib {
class Server;
}

/// The backend, the event logger and the leaderboards on a free port of 127.0.0.1, so that the
/// game is whole on one machine. It keeps its records beside the save and has new keys each run.
class LocalServer {
public:
    /// Throws when it cannot listen.
    LocalServer(const std::string& folder, const std::string& playerId,
                const std::string& syncSeparator);
    ~LocalServer();

    /// Points each address that `settings` leaves empty at this server.
    void FillIn(Settings& settings) const;

    /// Gives this answer on `path` from now on, whatever is asked.
    void Override(const std::string& path, ServerReply reply);
    std::optional<ServerRequest> LastRequest(const std::string& path) const;

private:
    void AddRoutes(const std::string& file, const std::string& playerId,
                   const std::string& syncSeparator);
    ServerReply Answer(const std::string& path, const ServerRequest& request);

    std::string accessKey;
    std::string loggerKey;
    std::string address;

    mutable std::mutex mutex;
    std::optional<Database> database;
    std::vector<Route> routes;
    std::map<std::string, ServerReply> overrides;
    std::map<std::string, ServerRequest> lastRequests;

    std::unique_ptr<httplib::Server> server;
    std::thread listener;
};
