/*
 * Reads leaderboards as rows and uploads the player's own record. Each board method picks an
 * endpoint and a log style, and the rank read also chooses how an unreadable reply counts. Read
 * does the common work: it sends the request, waits frame by frame, has ReadRows turn the reply
 * into rows and ends in one of the two callbacks. The upload shares only the address builder with
 * the reads and does not wait for its answer.
 */
#include "online/net_controller.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "core/time/sheduler.h"
#include "data/countries.h"
#include "data/data_cache.h"
#include "data/modes/data_ape_planet_mode.h"
#include "data/variable_system.h"
#include "engine/base/parse.h"
#include "engine/time/time.h"
#include "online/net_runner.h"
#include "online/wire.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace {

// Read uses this twice: as the request's own limit and as the bound of its frame loop.
constexpr float kTimeOutSeconds = 5;
// Leagues are numbered 0 to 6; the number is added to a base key to find a league's saved
// counters.
constexpr int kLeagues = 7;

NetController controller;

std::string Address(const char* endpoint) {
    return Settings::Current().boardsUrl + "api/user/" + endpoint;
}

/// Servers send numbers as numbers or as texts, so every value is read through its text.
BoardRow ReadRow(const Wire::Json& row) {
    // Removes every double quote first and the outer blanks second, because blanks inside the
    // quotes become outer ones only then: `" 12 "` ends as `12`. The result is a string of its
    // own, so nothing refers to the local once the lambda returns.
    const auto text = [&](const char* key) {
        const std::string unquoted = ReplaceAll(Wire::Text(Wire::Member(row, key)), "\"", "");
        return std::string(Trim(unquoted));
    };
    const auto whole = [&](const char* key) { return Parse<int>(text(key)).value_or(0); };
    // Should the parse give NaN or an infinity, the score becomes 0, so the three score fields are
    // finite in every row.
    const auto score = [&](const char* key) {
        const double value = Parse<double>(text(key)).value_or(0);
        return std::isfinite(value) ? value : 0;
    };
    // IdAvt counts only if its text has at most two characters: "42" is read as 42, while "105"
    // becomes 0. A short negative such as "-1" still passes this length test.
    return {.Id = text("Id"),
            .Name = text("Name"),
            .IdNational = whole("IdNational"),
            .IdAvt = text("IdAvt").size() < 3 ? whole("IdAvt") : 0,
            .PvpPoint = score("PvpPoint"),
            .StagePowerChallenge = score("StagePowerChallenge"),
            .RaidScore = score("RaidScore"),
            .CharStrongest = text("CharStrongest"),
            .row_number = whole("row_number")};
}

// All or nothing: one element that is not an object discards the whole reply. An empty array is a
// valid answer with no rows, which is different from the empty optional.
std::optional<std::vector<BoardRow>> ReadRows(const std::string& text) {
    const Wire::Json reply = Wire::Parse(text);
    const Wire::Json& data = Wire::Member(reply, "data");
    if (!data.is_array()) return std::nullopt;
    std::vector<BoardRow> rows;
    for (const Wire::Json& row : data) {
        if (!row.is_object()) return std::nullopt;
        rows.push_back(ReadRow(row));
    }
    return rows;
}

/// What a reply that came but cannot be read stands for.
enum class Unreadable { Failure, NoRows };

/// The reads differ only in what they write to the debug log.
enum class Board { League, Ranked, Lookup };

// A League time-out without a callback logs both lines, the second with an empty text. A Ranked
// time-out logs the first line if there is a callback, otherwise the second with "Timeout". A
// Lookup time-out is silent when there is a callback. Other errors are logged only when no
// callback takes them.
void LogFailure(Board board, bool isTimeout, bool hasCallback, const std::string& error) {
    if (isTimeout && board != Board::Lookup && (hasCallback || board == Board::League)) {
        Log::Debug(" --------Respone Timeout");
    }
    if (hasCallback) return;
    Log::Debug("---ERROR RESPONE---: {}",
               isTimeout && board != Board::League ? std::string("Timeout") : error);
}

// The callbacks are taken by value because the sequence outlives the call that makes it.
// `endpoint` stays a bare pointer, so its text has to live as long, as the literals passed below
// do.
Sequence Read(const char* endpoint, Board board, NetController::WebCallback success,
              NetController::FailCallback failure, Unreadable unreadable = Unreadable::Failure) {
    // The request's callback ends with this sequence, however that ends.
    const Tracked reading;
    // Stays empty until a reply comes. An HTTP error fills it too, so a set value ends the wait
    // but does not mean success.
    std::optional<HttpResponse> response;
    Http::Send({.url = Address(endpoint), .timeoutSeconds = kTimeOutSeconds}, reading,
               [&response](const HttpResponse& received) { response = received; });
    // At 0.25 seconds a frame this gives up after 20 frames. Afterwards only `response` is tested,
    // so an answer that arrives in the very frame in which the time runs out still counts.
    for (float elapsed = 0; !response && elapsed < kTimeOutSeconds; elapsed += Time::Delta()) {
        co_await NextFrame{};
    }

    const bool isAnswered = response && response->Ok();
    std::optional<std::vector<BoardRow>> rows =
        isAnswered ? ReadRows(response->text) : std::nullopt;
    // Turns an unreadable answer into an empty list, which then takes the success path. An HTTP
    // error or a time-out does not get here and still fails.
    if (isAnswered && !rows && unreadable == Unreadable::NoRows) rows.emplace();
    if (rows) {
        if (board == Board::League) Log::Debug("{}", response->text);
        if (success) {
            // The rows live in this sequence's frame and go with it; a callback that needs them
            // later has to copy them.
            success(*rows);
        } else {
            Log::Debug("callback null");
        }
        co_return;
    }
    // Tells three failures apart: empty for the time-out, "Unusable" for a good status with an
    // unreadable body, and otherwise the transport's own text.
    const std::string error = !response ? "" : response->Ok() ? "Unusable" : response->error;
    LogFailure(board, !response, static_cast<bool>(failure), error);
    if (failure) failure(error);
}

}  // namespace

NetController* const NetController::instance = &controller;

void NetController::SendDataToServer() {
    std::vector<int> won, played, rate;
    for (int league = 0; league < kLeagues; ++league) {
        won.push_back(SavedCount(KeyData::keyCountMatchWinLeague + league));
        played.push_back(SavedCount(KeyData::keyCountMatchLeague + league));
        // With no match played this quotient is not finite, so the next line takes 0 instead of
        // converting it. Three wins in four matches give 75.
        const float share = static_cast<float>(won.back()) / static_cast<float>(played.back());
        rate.push_back(played.back() > 0 ? ToInt(share * 100) : 0);
    }
    // League 0 comes first: counts of 3, 0, 2, 0, 0, 0, 0 go out as "3-0-2-0-0-0-0".
    const auto joined = [](const std::vector<int>& values) {
        return fmt::to_string(fmt::join(values, "-"));
    };
    // Without a mode object the record reports 0. The record converts this to 64 bits, since a
    // float can hold values far beyond an int.
    const float raidScore =
        DataApePlanetMode::instance ? DataApePlanetMode::instance->HpCollect : 0;
    // A damaged save's indices outside the lists go out as the first entry, as they are shown.
    const int avatar = ObscuredPrefs::GetInt(KeyData::keyIdAvtSelected);

    const std::string record = Wire::Dump({
        {"Id", Device::Facts().uniqueId},
        {"Name", ObscuredPrefs::GetString(KeyData::keyNamePlayer)},
        {"IdNational", Countries::Known(ObscuredPrefs::GetInt(KeyData::keyIDNational))},
        {"IdAvt", avatar >= 0 && avatar < std::ssize(DataCache::HeroTable()) ? avatar : 0},
        {"Coin", VariableSystem::Coins.Get()},
        {"PvpPoint", VariableSystem::PointPvp.Get()},
        {"PvpCoin", VariableSystem::Gems.Get()},
        {"WinRate", joined(rate)},
        {"MatchWon", joined(won)},
        {"MatchPlayed", joined(played)},
        {"MaxLevelUnlocked", VariableSystem::LevelMax.Get()},
        {"MaxDPS", 0},
        {"CharUnlocked", VariableSystem::CountHeroUnlocked},
        {"CharStrongest", std::to_string(VariableSystem::IdHeroStrongestAll.Get())},
        {"BPCharStrongest", VariableSystem::StrongestHeroBP.Get()},
        {"TotalBP", 0},
        {"StagePowerChallenge", VariableSystem::IndexFloorSaved.Get()},
        {"RaidScore", ToInt<std::int64_t>(raidScore)},
    });
    Log::Debug("<color=#779933>{}</color>", record);
    NetRunner::Upload(Address("index.php"), record);
}

void NetController::OnGetLeaderboard() {
    // With the empty callback, Read logs "callback null" for a usable reply and an error line
    // otherwise; the log is the only result.
    Core::Sheduler::PlayCoroutine(IEGetYourRank({}));
}

Sequence NetController::IEGetLeaderboard(WebCallback success, FailCallback failure) {
    return Read("getleaderboard.php", Board::League, std::move(success), std::move(failure));
}

Sequence NetController::IEGetLeaderboardStage(WebCallback success, FailCallback failure) {
    return Read("getleaderboardStage.php", Board::Ranked, std::move(success), std::move(failure));
}

Sequence NetController::IEGetLeaderboardApeMode(WebCallback success, FailCallback failure) {
    return Read("getleaderboardApeMode.php", Board::Ranked, std::move(success), std::move(failure));
}

Sequence NetController::IEGetYourRank(WebCallback success, FailCallback failure) {
    return Read("getmyrank.php", Board::Lookup, std::move(success), std::move(failure),
                Unreadable::NoRows);
}

Sequence NetController::IEGetRandomUser(WebCallback success, FailCallback failure) {
    return Read("getrandomuser.php", Board::Lookup, std::move(success), std::move(failure));
}
