#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/time/sequence.h"

/// One row of a leaderboard reply. What the row lacks, or what does not parse, reads as 0 or empty.
/// All of it comes from outside: draw `Name` without markup and check an index before using it.
struct BoardRow {
    std::string Id;
    std::string Name;
    int IdNational = 0;
    int IdAvt = 0;
    double PvpPoint = 0;
    double StagePowerChallenge = 0;
    double RaidScore = 0;
    std::string CharStrongest;
    int row_number = 0;
};

/// The client of the leaderboard server. There is one for the whole process.
///
/// A read is a sequence that the caller starts on a host of its choice, and that dies with that
/// host. It ends in one callback: `success` with the rows in the server's order (perhaps none), or
/// `failure` after an error, an unusable reply or five seconds of game time.
class NetController {
public:
    using WebCallback = std::function<void(const std::vector<BoardRow>&)>;
    /// Told the error text, which is empty after the time-out.
    using FailCallback = std::function<void(const std::string& error)>;

    static NetController* const instance;

    /// Uploads the player's public record; fire and forget.
    void SendDataToServer();

    /// Asks for the ranks and keeps nothing of the answer.
    void OnGetLeaderboard();

    Sequence IEGetLeaderboard(WebCallback success, FailCallback failure = {});
    Sequence IEGetLeaderboardStage(WebCallback success, FailCallback failure = {});
    Sequence IEGetLeaderboardApeMode(WebCallback success, FailCallback failure = {});
    /// Every ranked player: look for `Device::Facts().uniqueId`. A reply that came but cannot be
    /// read has no rows; only an error or the time-out fails.
    Sequence IEGetYourRank(WebCallback success, FailCallback failure = {});
    Sequence IEGetRandomUser(WebCallback success, FailCallback failure = {});
};
