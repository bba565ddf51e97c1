/*
 * Uploads player records to a test server and reads them back through the five board reads,
 * checking order, parsing, time-outs and log lines. Each read is a sequence that runs on a host
 * component and ends in a success or a failure callback. The helpers start one, wait past its time
 * limit and hand back the rows, so tests can treat it as a plain call. Delays count in steps while
 * the limit counts in game time, so the time scale decides whether a reply is late.
 */
#include "data/variable_system.h"
#include "engine/base/strings.h"
#include "online/net_controller.h"
#include "online/net_runner.h"
#include "online/online_test.h"

namespace {

using Rows = std::optional<std::vector<BoardRow>>;

class Boards : public OnlineTest {
protected:
    /// Gives the rows, or nothing if the failure callback ran; then `error` is what it was told.
    Rows Read(decltype(&NetController::IEGetLeaderboard) read) {
        Rows rows;
        // Both callbacks count here, so the check below fails if neither runs, if both run or if
        // one runs twice.
        int calls = 0;
        host.StartSequence((NetController::instance->*read)(
            [&](const std::vector<BoardRow>& received) {
                rows = received;
                ++calls;
            },
            [&](const std::string& told) {
                error = told;
                ++calls;
            }));
        // Longer than the five seconds a read may take. The callbacks refer to local variables, so
        // the sequence must be over before this returns.
        Wait(6);
        EXPECT_EQ(calls, 1);
        return rows;
    }

    // Joins the names in the order received. A failed read has no value and throws here, which
    // fails the test.
    std::string Names(decltype(&NetController::IEGetLeaderboard) read) {
        std::string names;
        // The rows are kept in a variable because the loop refers into them.
        const Rows rows = Read(read);
        for (const BoardRow& row : rows.value()) names += row.Name + ' ';
        return names;
    }

    // Posts directly and so can stand in for any player, not just the one on this device. It does
    // not wait; the request is answered during the next read.
    void Upload(const std::string& id, const std::string& name, int points, int floor, int raid) {
        const Json record{{"Id", id},          {"Name", name}, {"PvpPoint", points},
                          {"RaidScore", raid}, {"IdAvt", 4},   {"StagePowerChallenge", floor}};
        NetRunner::Send(settings.boardsUrl + "api/user/index.php", record.dump(), false);
    }

    std::string error;
};

TEST_F(Boards, TheUploadHoldsThePlayersRecordInOrder) {
    ObscuredPrefs::SetString(KeyData::keyNamePlayer, "Mai");
    ObscuredPrefs::SetInt(KeyData::keyIDNational, 12);
    // League index 1 is the second place in the dashed lists. Two wins in three matches give 66.67
    // percent, uploaded as 66.
    ObscuredPrefs::SetInt(KeyData::keyCountMatchLeague + 1, 3);
    ObscuredPrefs::SetInt(KeyData::keyCountMatchWinLeague + 1, 2);
    VariableSystem::PointPvp = 12.5;
    VariableSystem::IdHeroStrongestAll = 7;
    VariableSystem::CountHeroUnlocked = 2;
    std::string replies;
    Log::SetVerbose(true);
    Log::Redirect([&](Log::Level, std::string_view line) {
        // Other log lines are dropped, so the comparison also proves that there was exactly one
        // response.
        if (line.starts_with("Response")) replies += std::string(line) + '|';
    });
    NetController::instance->SendDataToServer();
    Settle();
    Log::Redirect({});
    Log::SetVerbose(false);
    EXPECT_EQ(replies, "Response: {}|") << "the upload's reply is logged as it came";

    const ServerRequest upload = Sent("/api/user/index.php");
    EXPECT_EQ(ReplaceAll(upload.body, deviceId, "me"),
              R"({"Id":"me","Name":"Mai","IdNational":12,"IdAvt":0,"Coin":600,"PvpPoint":12.5,)"
              R"("PvpCoin":0,"WinRate":"0-66-0-0-0-0-0","MatchWon":"0-2-0-0-0-0-0",)"
              R"("MatchPlayed":"0-3-0-0-0-0-0","MaxLevelUnlocked":1,"MaxDPS":0,"CharUnlocked":2,)"
              R"("CharStrongest":"7","BPCharStrongest":0,"TotalBP":0,"StagePowerChallenge":0,)"
              R"("RaidScore":0})");
    EXPECT_FALSE(upload.headers.contains("access-key"));
    EXPECT_EQ(Read(&NetController::IEGetLeaderboard)->at(0).PvpPoint, 12.5);
    EXPECT_EQ(Names(&NetController::IEGetRandomUser), "") << "the player is their own opponent";
}

TEST_F(Boards, AnUploadedAvatarOrCountryOutsideTheListsIsTheFirst) {
    // One index lies below the lists and one above; both are uploaded as 0.
    for (const int index : {-4, 900}) {
        ObscuredPrefs::SetInt(KeyData::keyIDNational, index);
        ObscuredPrefs::SetInt(KeyData::keyIdAvtSelected, index);
        NetController::instance->SendDataToServer();
        Settle();
        const Json upload = Json::parse(Sent("/api/user/index.php").body);
        EXPECT_EQ(std::pair(upload["IdNational"], upload["IdAvt"]), std::pair(Json(0), Json(0)));
    }
}

TEST_F(Boards, EachBoardIsSortedByItsScoreAndHidesThoseWithout) {
    Upload("a", "Old", 1, 1, 1);
    // The same Id replaces the earlier record, so Old must not appear on any board.
    Upload("a", "Ana", 9, 0, 30);
    // The quote and the SQL in this Id must be stored as plain text. If they ran as a command, the
    // boards below would be missing their players.
    Upload("b'); DROP TABLE players; --", "Bo", 100, 2, 0);
    Upload(deviceId, "Me", 20, 10, 4);
    EXPECT_EQ(Names(&NetController::IEGetLeaderboard), "Bo Me Ana ");
    // Ana has stage 0 and is left out here; Bo has raid score 0 and is left out of the next board.
    EXPECT_EQ(Names(&NetController::IEGetLeaderboardStage), "Me Bo ");
    EXPECT_EQ(Names(&NetController::IEGetLeaderboardApeMode), "Ana Me ");
    EXPECT_EQ(Names(&NetController::IEGetRandomUser), "Ana ");
    // Bo's 100 points come before the player's 20, so the own row is the second, and its
    // row_number says 2 as well.
    const BoardRow own = Read(&NetController::IEGetYourRank)->at(1);
    EXPECT_EQ(std::pair(own.Id, own.row_number), std::pair(deviceId, 2));
}

TEST_F(Boards, ValuesAreReadThroughTheirText) {
    // Numbers may come as text and texts as numbers. Id 17 becomes "17", the quotes around Q are
    // dropped and the blanks around 5 ignored. NULL, inf and 1e40 are no usable whole numbers and
    // become 0, and a list where a text belongs becomes empty.
    server.Override("/api/user/getrandomuser.php",
                    {200, R"({"data":[{"Id":17,"Name":"\"Q\"","IdNational":" 5 ","IdAvt":"123",)"
                          R"("PvpPoint":"2.5","StagePowerChallenge":"NULL","RaidScore":"inf",)"
                          R"("row_number":1e40,"CharStrongest":[1]}]})"});
    const BoardRow row = Read(&NetController::IEGetRandomUser)->at(0);
    EXPECT_EQ(std::tuple(row.Id, row.Name, row.IdNational, row.IdAvt, row.PvpPoint),
              std::tuple("17", "Q", 5, 0, 2.5));
    EXPECT_EQ(std::tuple(row.StagePowerChallenge, row.RaidScore, row.row_number, row.CharStrongest),
              std::tuple(0, 0, 0, ""));
}

TEST_F(Boards, ABadOrLateReplyIsAFailure) {
    replySteps = 200;
    // Game time runs at double speed, so the limit passes before the reply's 200 steps are over.
    // The same delay at normal speed succeeds below.
    Time::SetScale(2);
    EXPECT_FALSE(Read(&NetController::IEGetLeaderboard)) << "five game seconds had passed";
    EXPECT_EQ(error, "") << "a read that ran out of time has no error text";
    Time::SetScale(1);
    EXPECT_TRUE(Read(&NetController::IEGetLeaderboard));

    for (const ServerReply& reply : BadReplies()) {
        server.Override("/api/user/getleaderboard.php", reply);
        EXPECT_FALSE(Read(&NetController::IEGetLeaderboard)) << reply.body.substr(0, 60);
    }
    // Each read overwrites the error, so this is the text from the last of the bad replies.
    EXPECT_EQ(error, "HTTP 500") << "the failure is told the request's error";
}

TEST_F(Boards, AnOwnRankReplyThatCannotBeReadHasNoRowsButAnErrorOrTheTimeOutFails) {
    // The client refuses a reply of more than two megabytes, as it would an error.
    constexpr std::size_t kRefused = std::size_t{2} << 20;
    for (const ServerReply& reply : BadReplies()) {
        server.Override("/api/user/getmyrank.php", reply);
        const Rows rows = Read(&NetController::IEGetYourRank);
        // A reply that arrives with status 200 but cannot be read counts as a success without
        // rows; other boards treat it as a failure.
        if (reply.status == 200 && reply.body.size() < kRefused) {
            EXPECT_TRUE(rows && rows->empty()) << reply.body.substr(0, 60);
        } else {
            EXPECT_FALSE(rows) << reply.status;
        }
    }
    // Even this readable reply fails when it is late, so running out of time is not taken for an
    // empty rank.
    server.Override("/api/user/getmyrank.php", {200, "{}"});
    replySteps = 200;
    Time::SetScale(2);
    EXPECT_FALSE(Read(&NetController::IEGetYourRank));
    Time::SetScale(1);
}

TEST_F(Boards, ALateReadIsLoggedAsItsBoardDoes) {
    constexpr const char* kLate = " --------Respone Timeout|";
    // The bar is the mark added after each captured line, so the expected text also fixes how many
    // lines there are.
    const struct {
        decltype(&NetController::IEGetLeaderboard) read;
        // What is logged depends on whether the caller gave a failure callback. Without one, the
        // first board logs two lines and the others only an error line.
        std::string withCallback, without;
    } cases[] = {
        {&NetController::IEGetLeaderboard, kLate, std::string(kLate) + "---ERROR RESPONE---: |"},
        {&NetController::IEGetLeaderboardStage, kLate, "---ERROR RESPONE---: Timeout|"},
        {&NetController::IEGetLeaderboardApeMode, kLate, "---ERROR RESPONE---: Timeout|"},
        {&NetController::IEGetYourRank, "", "---ERROR RESPONE---: Timeout|"},
        {&NetController::IEGetRandomUser, "", "---ERROR RESPONE---: Timeout|"},
    };
    std::string lines;
    Log::SetVerbose(true);
    Log::Redirect([&](Log::Level, std::string_view line) {
        // Only the time-out lines contain these spellings, so they must match the logged text
        // letter for letter.
        if (Contains(line, "Respone") || Contains(line, "RESPONE"))
            lines += std::string(line) + '|';
    });
    // Five seconds of game time pass before the request's own time-out.
    replySteps = 400;
    Time::SetScale(2);
    for (const auto& late : cases) {
        int failures = 0;
        host.StartSequence(
            (NetController::instance->*late.read)({}, [&](const std::string&) { ++failures; }));
        Wait(6);
        // Taking the lines also empties them, so the second read starts with a clean record.
        EXPECT_EQ(std::exchange(lines, {}), late.withCallback);
        // With both callbacks empty, the read must end without calling either.
        host.StartSequence((NetController::instance->*late.read)({}, {}));
        Wait(6);
        EXPECT_EQ(std::exchange(lines, {}), late.without);
        // Still 1 after the second read, which had no callback to count with.
        EXPECT_EQ(failures, 1);
    }
    Time::SetScale(1);
    Log::SetVerbose(false);
    Log::Redirect({});
}

TEST_F(Boards, AReadEndsWithItsHost) {
    Component& screen = GameObject::Create().AddComponent<Component>();
    // The reply would come well within the wait below, so only the destroyed host can keep the
    // callbacks from running.
    replySteps = 10;
    screen.StartSequence(NetController::instance->IEGetLeaderboard([](auto&) { ADD_FAILURE(); },
                                                                   [](auto&) { ADD_FAILURE(); }));
    screen.Object().Destroy();
    Wait(6);
}

}  // namespace
