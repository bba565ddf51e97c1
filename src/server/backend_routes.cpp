/*
 * Answers user sync requests from a database table and serves a fixed remote configuration. Each
 * stored save has a hash: a client compares its own through `Status`, fetches the record through
 * `Load` or sends one through `Save`, which gives a new hash back. `BackendRoutes` creates the
 * table before it builds the routes, and the database must outlive them because they hold a
 * reference to it.
 */
#include <nlohmann/json.hpp>
#include <optional>

#include "online/remote_config.h"
#include "platform/database.h"
#include "platform/md5.h"
#include "server/route.h"

namespace {

/// With the default of one second, the free-coins video would pay without end.
constexpr int kFreeCoinWaitSeconds = 600;

using Json = nlohmann::ordered_json;

// The reply's own status stays 200; only the `code` in the body tells that the player has no
// record.
const ServerReply kNoRecord{200, R"({"code":404,"msg":"no record"})"};

/// The records of the user sync, each with the hash of its last save.
struct Users {
    Database& database;
    std::string accessKey;
    std::string separator;

    struct Record {
        std::string hash;
        std::string json;
    };

    std::optional<Record> Find(const std::string& id) const {
        const auto rows = database.Run("SELECT hash, record FROM users WHERE id = ?", {id});
        if (rows.empty()) return std::nullopt;
        return Record{rows[0][0], rows[0][1]};
    }

    ServerReply Status(const ServerRequest& request) const {
        const auto record = Find(request.Query("fb_id"));
        if (!record) return kNoRecord;
        // Does not tell which side is newer: any difference counts as out of sync.
        const bool inSync = record->hash == request.Query("sync_hash");
        return {200, Json{{"code", 200}, {"data", {{"sync_status", inSync}}}}.dump()};
    }

    ServerReply Load(const ServerRequest& request) const {
        const auto record = Find(request.Query("fb_id"));
        if (!record) return kNoRecord;
        // Parsed first so that the record goes in as an object, not as a quoted string.
        return {200,
                Json{{"code", 200}, {"msg", "ok"}, {"data", Json::parse(record->json)}}.dump()};
    }

    ServerReply Save(const ServerRequest& request) const {
        Json user = Json::parse(request.body);
        const std::string id = user.at("fb_id");
        const std::string playerId = user.at("player_id");
        const std::string hash = user.at("sync_hash");

        // A client that overwrites a newer record proves it knows so by signing its stale hash.
        std::string signedText = id + separator + playerId + separator + accessKey;
        // Read before the checksum test, because the text to be signed depends on the stored hash.
        const auto old = Find(id);
        if (old && old->hash != hash && !hash.empty()) signedText += separator + hash;
        if (user.at("checksum") != Md5Hex(signedText)) return {403, R"({"msg":"wrong checksum"})"};

        // Chained to the previous hash, so storing the same body again still gives a new one; a
        // first save hashes the body alone.
        const std::string newHash = Md5Hex((old ? old->hash : "") + request.body);
        // The stored copy must carry the new hash too, or the record that `Load` returns would
        // disagree with the hash column.
        user["sync_hash"] = newHash;
        const std::string record = user.dump();
        database.Run("INSERT OR REPLACE INTO users VALUES (?, ?, ?)", {id, newHash, record});
        return {200, Json{{"code", 200}, {"data", {{"new_sync_hash", newHash}}}}.dump()};
    }
};

}  // namespace

std::vector<Route> BackendRoutes(Database& database, std::string accessKey,
                                 std::string syncSeparator) {
    database.Run("CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, hash TEXT, record TEXT)");
    const Users users{database, std::move(accessKey), std::move(syncSeparator)};
    const RemoteConfigData tuned{"200", "ok", {.timeWatchAdsFreeCoin = kFreeCoinWaitSeconds}};
    ServerReply configuration{200, tuned.ToJson()};
    return {
        {"POST", "/api/user.jsp", true, [](const ServerRequest&) { return ServerReply{}; }},
        {"GET", "/api/remote_config.jsp", true,
         [=](const ServerRequest&) { return configuration; }},
        {"GET", "/api/get_sync_status.jsp", true, std::bind_front(&Users::Status, users)},
        {"GET", "/api/get_user_data.jsp", true, std::bind_front(&Users::Load, users)},
        {"POST", "/api/save_user_data.jsp", true, std::bind_front(&Users::Save, users)},
    };
}
