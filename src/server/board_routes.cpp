/*
 * Keeps each player's uploaded record as JSON text and answers board, rank and opponent requests
 * by reading fields out of it. `Rows` cuts the records down to the fields a reply needs and
 * `Answer` wraps them in `data`, so the reading routes reply in the same shape. The handlers refer
 * to the database without owning it, so it must outlive the routes.
 */
#include <nlohmann/json.hpp>

#include "platform/database.h"
#include "server/route.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kBoardLength = 100;

Json Rows(const std::vector<Database::Row>& records, std::vector<std::string> keys) {
    Json rows = Json::array();
    for (const Database::Row& stored : records) {
        const Json record = Json::parse(stored[0]);
        Json& row = rows.emplace_back(Json::object());
        // A field that the record lacks becomes null, so each row has all its keys.
        for (const std::string& key : keys) row[key] = record.value(key, Json());
    }
    return rows;
}

ServerReply Answer(Json rows) {
    return {200, Json{{"data", std::move(rows)}}.dump()};
}

/// Of two equal scores the one who came first stays ahead.
Route Board(Database& database, std::string path, std::string score,
            std::vector<std::string> keys = {}) {
    // The score's name is a key here and, as `$.PvpPoint` for example, the path to filter and sort
    // by. Players without that score drop out, as null > 0 is not true in SQL.
    keys.insert(keys.begin(), {"Id", "Name", "IdNational", score});
    return {"GET", std::move(path), false,
            [&database, keys, field = "$." + score](const ServerRequest&) {
                return Answer(Rows(database.Run("SELECT record FROM players WHERE record ->> ?1 > 0"
                                                " ORDER BY record ->> ?1 DESC, rowid LIMIT ?2",
                                                {field, std::int64_t{kBoardLength}}),
                                   keys));
            }};
}

ServerReply Upload(Database& database, const ServerRequest& request) {
    const Json player = Json::parse(request.body);
    const std::string id = player.at("Id");
    const std::string record = player.dump();
    // Updates in place, so a returning player keeps his rowid and with it his place among equal
    // scores; replacing the row would give him a new one.
    database.Run("INSERT INTO players VALUES (?1, ?2) ON CONFLICT DO UPDATE SET record = ?2",
                 {id, record});
    return {};
}

ServerReply Ranks(Database& database) {
    Json rows = Rows(database.Run("SELECT record FROM players WHERE record ->> '$.PvpPoint' > 0"
                                  " ORDER BY record ->> '$.PvpPoint' DESC, rowid"),
                     {"Id"});
    // Equal scores still get different numbers: 50, 50, 20 become 1, 2, 3.
    for (int rank = 0; Json & row : rows) row["row_number"] = ++rank;
    return Answer(std::move(rows));
}

/// Takes the others in turn, which is as good as chance to a player and lets a test repeat.
ServerReply Opponent(Database& database, const std::string& playerId, std::size_t turn) {
    auto others = database.Run("SELECT record FROM players WHERE id <> ? ORDER BY id", {playerId});
    // With 3 others, turn 4 picks index 1. With none, the division by zero is avoided and the
    // answer is an empty list.
    if (!others.empty()) others = {others[turn % others.size()]};
    return Answer(Rows(others, {"Name", "IdNational", "IdAvt"}));
}

}  // namespace

std::vector<Route> BoardRoutes(Database& database, std::string playerId) {
    database.Run("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, record TEXT)");
    return {
        {"POST", "/api/user/index.php", false, std::bind_front(Upload, std::ref(database))},
        Board(database, "/api/user/getleaderboard.php", "PvpPoint"),
        Board(database, "/api/user/getleaderboardStage.php", "StagePowerChallenge",
              {"CharStrongest"}),
        Board(database, "/api/user/getleaderboardApeMode.php", "RaidScore"),
        {"GET", "/api/user/getmyrank.php", false,
         [&database](const ServerRequest&) { return Ranks(database); }},
        {"GET", "/api/user/getrandomuser.php", false,
         [&database, playerId, turn = std::size_t{0}](const ServerRequest&) mutable {
             // The count lives in the handler, starts at 0 and steps on with each request.
             return Opponent(database, playerId, turn++);
         }},
    };
}
