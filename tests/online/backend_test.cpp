/*
 * Runs the client against a test server and checks the start-up notice, the remote configuration
 * and the event logs. Starting the manager sends the requests, settling lets the replies arrive,
 * and an accepted configuration is stored in the preferences, copied to the service object and
 * announced by a callback. Tests shape the replies through overrides and a delay counted in steps,
 * which must be set before the start they are meant for.
 */
#include <fstream>

#include "engine/base/strings.h"
#include "online/log_manager.h"
#include "online/net_manager.h"
#include "online/net_runner.h"
#include "online/online_test.h"
#include "online/qx_interface.h"
#include "online/remote_config.h"

using REVozAvev::NetManager;

namespace {

constexpr const char* kConfigPath = "/api/remote_config.jsp";

class Backend : public OnlineTest {
protected:
    Backend() {
        // Counts accepted configurations only, so a count that stays at 0 proves a reply was
        // refused.
        NetManager::OnCallback.Connect(host, [this] { ++configurations; });
    }

    // May be called several times in one test; each call fetches the configuration again and waits
    // for the outcome.
    void Start() {
        NetManager::Instance().Start(settings.loggerUrl);
        Settle();
    }

    int configurations = 0;
};

TEST_F(Backend, StartUpAnnouncesThePlayerAndFetchesTheConfiguration) {
    Start();
    const ServerRequest notice = Sent("/api/user.jsp");
    // Every capital ID in the template stands for the device id. It is also the player's name
    // here, and the request id is the time followed by it.
    EXPECT_EQ(notice.body,
              ReplaceAll(R"({"clientTime":1804680000000,"request_id":"1804680000000ID",)"
                         R"("player_id":"ID","player_name":"ID","version":"1.0",)"
                         R"("platform":"android","country":"US","timezone":"UTC"})",
                         "ID", deviceId));
    EXPECT_EQ(notice.headers.at("access-key"), settings.accessKey);
    EXPECT_EQ(notice.headers.at("accept"), "text/json");
    EXPECT_EQ(notice.headers.at("content-type"), "application/json");
    EXPECT_EQ(notice.headers.at("transfer-encoding"), "chunked");

    EXPECT_EQ(Sent(kConfigPath).target,
              "/api/remote_config.jsp?player_id=" + deviceId + "&environment=RELEASED");
    EXPECT_EQ(configurations, 1);
    // The space, ampersand and equals sign must be escaped, or the server would read the key as
    // two parameters.
    NetManager::Instance().LoadRemoteConfig("a b&c=d");
    Settle();
    EXPECT_EQ(Sent(kConfigPath).target, "/api/remote_config.jsp?player_id=" + deviceId +
                                            "&key=a%20b%26c%3Dd&environment=RELEASED");
    EXPECT_EQ(Json::parse(PlayerPrefs::GetString("sc_remote_config"))["data"].size(), 27U);
}

TEST_F(Backend, AReplyReplacesTheWholeRecordAndReachesTheServiceObject) {
    QX_Interface& service = *QX_Interface::current;
    // A stored record without data leaves the service with its defaults, 3000 for coinAddPush.
    PlayerPrefs::SetString("sc_remote_config", R"({"msg":"no data"})");
    service.Start();
    EXPECT_EQ(service.coinAddPush, 3000);

    // The reply does not mention coinAddPush, so it drops from 3000 to 0: records are replaced,
    // never merged. The unknown field is ignored.
    server.Override(kConfigPath, {200, R"({"data":{"timeSpinWait":8,"version_Adr":1.5,"new":1}})"});
    Start();
    EXPECT_EQ(service.timeSpinWait, 8);
    EXPECT_EQ(service.version, 1.5f);
    EXPECT_EQ(service.coinAddPush, 0);

    // A number is taken as the backend sends it, whatever its sign or size, as long as its field
    // can hold it.
    server.Override(kConfigPath, {200, R"({"data":{"timeSpinWait":-1,"coinAddPush":50000000}})"});
    Start();
    EXPECT_EQ(service.timeSpinWait, -1);
    EXPECT_EQ(service.coinAddPush, 50000000);
}

TEST_F(Backend, ABadOrLateConfigurationChangesNothing) {
    // A known configuration is stored first, so that any change made by a bad reply can be seen at
    // the end.
    RemoteConfigManager::SetConfig({.data = {.timeSpinWait = 9}});
    const std::string stored = PlayerPrefs::GetString("sc_remote_config");
    std::vector<ServerReply> replies = BadReplies();
    // These are valid JSON but do not fit a whole number field: a text, two numbers beyond the
    // 32-bit range, a list and a boolean.
    for (const char* value : {R"("many")", "1e30", "-3e9", "[]", "true"}) {
        replies.push_back({200, std::string(R"({"data":{"coinAddPush":)") + value + "}}"});
    }
    for (const ServerReply& reply : replies) {
        server.Override(kConfigPath, reply);
        Start();
        ASSERT_EQ(configurations, 0) << reply.body.substr(0, 60);
    }
    // This reply is good in itself, so only its delay of 301 steps can be the reason it is
    // ignored.
    server.Override(kConfigPath, {200, R"({"data":{}})"});
    replySteps = 301;
    Start();
    EXPECT_EQ(configurations, 0);
    EXPECT_EQ(PlayerPrefs::GetString("sc_remote_config"), stored);
}

TEST_F(Backend, AWrongKeyIsRefusedAndARefusedPostIsAFailure) {
    settings.accessKey = "guess";
    int status = 0;
    // The answer arrives while Start settles below, so status must outlive that call. The success
    // callback fails the test if it ever runs.
    NetRunner::Send(
        settings.backendUrl + "api/user.jsp", "{}", true, [](auto&) { ADD_FAILURE(); },
        [&](const HttpResponse& response) { status = response.status; });
    Start();
    EXPECT_EQ(status, 401);
    EXPECT_EQ(configurations, 0);
}

TEST_F(Backend, EventsReachTheLocalLogAndNoKeyReachesTheDebugLog) {
    std::string debugLog;
    Log::SetVerbose(true);
    Log::Redirect([&](Log::Level, std::string_view line) { debugLog += line; });
    // The clock stands two seconds after the epoch in a zone one hour ahead. The expected 2000
    // milliseconds show that the zone is not added to clientTime.
    Calendar::Pin(DateTime::UnixEpoch().AddSeconds(2), TimeSpan::FromSeconds(3600));
    NetManager::Instance().Start(settings.loggerUrl);
    LogManager::LogLevel(3, LevelDifficulty::Normal, 41, PassLevelStatus::Repass, "storymode");
    // Flow type, item type and item id are written in small letters, but the currency keeps its
    // capitals.
    LogManager::LogResource("Source", "joinCommunity", "None", "coinPvp", 20, 4);
    // Set only now, so the first two events get through and the third meets a missing network.
    replySteps = -1;
    LogManager::LogAds(AdsType::RewardedVideo, "lost", 1);
    Settle();
    Log::SetVerbose(false);
    // The redirect holds a reference to debugLog, so it has to be removed before that string goes
    // away.
    Log::Redirect({});

    std::ifstream events(folder / "events.jsonl");
    std::string level, resource;
    // Reading by whitespace takes one whole event at a time, because the lines contain no spaces.
    events >> level >> resource;
    const std::string identity = R"("country":"US","version":"1.0","platform":"android"})";
    EXPECT_EQ(level, R"({"clientTime":2000,"level":3,"difficulty":"normal","duration":41,)"
                     R"("status":"repass","where":"storymode",)" +
                         identity);
    EXPECT_EQ(resource, R"({"clientTime":2000,"flowType":"source","itemType":"joincommunity",)"
                        R"("itemId":"none","currency":"coinPvp","amount":20,"level":4,)" +
                            identity);
    EXPECT_FALSE(Sent("/").headers.contains("access-key"));
    EXPECT_TRUE(Contains(debugLog, "No network"));
    EXPECT_TRUE(Contains(debugLog, "<color=#0092cc>REVozAvev.CSResourceLog</color>"));
    // The logger's key travels in the address of the request, where logging the address would
    // reveal it.
    EXPECT_FALSE(Contains(debugLog, Sent("/").Query("apikey")));
    EXPECT_FALSE(Contains(debugLog, settings.accessKey));
}

// A missing key gives an empty text and neither throws nor falls back to another entry.
TEST(RunnerLookup, AKeyNotInTheMapReadsEmpty) {
    const std::map<std::string, std::string> loggers{{"com.one", "https://one"}};
    EXPECT_EQ(NetRunner::GetKey(loggers, "com.one"), "https://one");
    EXPECT_EQ(NetRunner::GetKey(loggers, "com.two"), "");
}

}  // namespace
