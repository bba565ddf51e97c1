/*
 * Answers the game's backend, logger and leaderboard calls from a small HTTP server on the
 * loopback interface. The constructor builds the route table, binds a free port, starts the
 * listener thread and returns once it is running; `FillIn` then hands the address and keys to the
 * settings. Each GET or POST passes on a worker thread through `Convert` into `Answer`, which
 * holds one mutex from lookup to reply, so two route handlers never overlap. `Override` and
 * `LastRequest` share that mutex.
 */
#include "server/local_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/line_log.h"
#include "platform/random_token.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 64 << 10;
constexpr int kWorkers = 2;

std::string NewAccessKey() {
    return fmt::format("{}-{}-{}-{}-{}", RandomToken(8), RandomToken(4), RandomToken(4),
                       RandomToken(4), RandomToken(12));
}

// Repeated names collapse differently: `insert` keeps the first query value, so `a=1&a=2` gives 1,
// while assignment keeps the header value met last.
ServerRequest Convert(const httplib::Request& from) {
    ServerRequest request{.method = from.method, .target = from.target, .body = from.body};
    request.query.insert(from.params.begin(), from.params.end());
    for (const auto& [name, value] : from.headers) request.headers[Utf8::ToLower(name)] = value;
    return request;
}

// The key travels in the query, hence `needsKey` is false and the check is made here. Parsing and
// dumping puts a body with line breaks on one line, with its fields in their order; a body that
// does not parse throws before anything is appended, and `Answer` turns that into 400.
Route LoggerRoute(std::string file, std::string key) {
    return {"POST", "/", false, [file, key](const ServerRequest& request) -> ServerReply {
                if (request.Query("apikey") != key) return {403};
                AppendCappedLine(file, nlohmann::ordered_json::parse(request.body).dump());
                return {};
            }};
}

}  // namespace

LocalServer::LocalServer(const std::string& folder, const std::string& playerId,
                         const std::string& syncSeparator)
    : accessKey(NewAccessKey()),
      loggerKey(RandomToken(32)),
      server(std::make_unique<httplib::Server>()) {
    try {
        AddRoutes(folder + "/server.db", playerId, syncSeparator);
    } catch (const DatabaseError& error) {
        // The next upload restores the player's record, so this must not stop the game.
        Log::Warning("{}/server.db: {}; the boards are not kept this time.", folder, error.what());
        AddRoutes(":memory:", playerId, syncSeparator);
    }
    routes.push_back(LoggerRoute(folder + "/events.jsonl", loggerKey));
    routes.push_back({"GET", "/more_game/files/android.xml", false,
                      [](const ServerRequest&) { return ServerReply{200, "<moregames/>"}; }});

    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const ServerReply reply = Answer(request.path, Convert(request));
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    };
    server->Get(".*", handle).Post(".*", handle);
    // One request per connection, so that an idle client cannot hold on to one of the two workers.
    server->set_payload_max_length(kMaxBodyBytes).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // The library takes ownership of the returned pool.
    server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };

    // Binding comes before the thread: the port is needed for `address`, and a throw here leaves
    // no running thread to join.
    const int port = server->bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("the local server cannot listen on 127.0.0.1");
    address = fmt::format("http://{}:{}/", kHost, port);
    listener = std::thread([this] { server->listen_after_bind(); });
    // A stop that comes before the listener runs would be missed.
    while (!server->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    // Stopping makes `listen_after_bind` return, which lets the join finish. The thread uses
    // `this`, so it must end before the members go.
    server->stop();
    listener.join();
}

void LocalServer::AddRoutes(const std::string& file, const std::string& playerId,
                            const std::string& syncSeparator) {
    // May run twice. `emplace` drops a database left by a failed first try, and the assignment
    // below replaces its routes, so the board routes must be appended after it.
    database.emplace(file);
    routes = BackendRoutes(*database, accessKey, syncSeparator);
    std::ranges::move(BoardRoutes(*database, playerId), std::back_inserter(routes));
}

void LocalServer::FillIn(Settings& settings) const {
    // The access key is replaced only together with the address; a backend that was configured
    // keeps its own key.
    if (settings.backendUrl.empty()) {
        settings.backendUrl = address;
        settings.accessKey = accessKey;
    }
    if (settings.loggerUrl.empty()) settings.loggerUrl = address + "?apikey=" + loggerKey;
    if (settings.boardsUrl.empty()) settings.boardsUrl = address;
    if (settings.webUrl.empty()) settings.webUrl = address;
}

void LocalServer::Override(const std::string& path, ServerReply reply) {
    const std::lock_guard lock(mutex);
    overrides[path] = std::move(reply);
}

std::optional<ServerRequest> LocalServer::LastRequest(const std::string& path) const {
    const std::lock_guard lock(mutex);
    if (!lastRequests.contains(path)) return std::nullopt;
    return lastRequests.at(path);
}

ServerReply LocalServer::Answer(const std::string& path, const ServerRequest& request) {
    // The mutex is not recursive, so a handler must not call `Override` or `LastRequest`.
    const std::lock_guard lock(mutex);
    // Only the first route with this path is considered, so a path cannot be listed once per
    // method.
    const auto route = std::ranges::find(routes, path, &Route::path);
    if (route == routes.end() && !overrides.contains(path)) return {404};
    // Recorded before the checks below: `LastRequest` also shows requests refused with 401 or 405,
    // but not those answered 404 above.
    lastRequests[path] = request;
    // An override skips the method and key checks and needs no route. Past this line `route` is
    // valid, since a path without one has already returned.
    if (overrides.contains(path)) return overrides.at(path);

    if (route->method != request.method) return {405};
    const auto key = request.headers.find("access-key");
    if (route->needsKey && (key == request.headers.end() || key->second != accessKey)) return {401};
    try {
        return route->answer(request);
    } catch (const nlohmann::json::exception&) {
        return {400};
    } catch (const DatabaseError&) {
        return {500};
    }
}
