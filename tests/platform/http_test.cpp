#include "platform/http.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "server/local_server.h"
#include "support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A port that takes connections and never says a word, or that refuses them.
struct MutePort {
    explicit MutePort(bool listening) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        if (listening) listen(descriptor, 4);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~MutePort() { close(descriptor); }

    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};

HttpResponse Fetch(const HttpRequest& request) {
    std::optional<HttpResponse> response;
    Http::Send(request, [&](const HttpResponse& received) { response = received; });
    EXPECT_FALSE(response) << "called back from inside Send";
    for (; !response; usleep(1000)) Http::Poll();
    return *response;
}

TEST(Http, AHangingServerHoldsUpNeitherTheStepNorOtherRequests) {
    const TempFolder folder;
    const LocalServer server(folder.path, "me", "");
    Settings settings;
    server.FillIn(settings);
    const MutePort hanging(true);

    const Clock::time_point start = Clock::now();
    Http::Send({.url = hanging.url, .timeoutSeconds = 60}, [](auto&) { ADD_FAILURE(); });
    EXPECT_EQ(Fetch({settings.boardsUrl + "api/user/getmyrank.php"}).text, R"({"data":[]})");
    EXPECT_EQ(Fetch({.url = hanging.url, .timeoutSeconds = 0.1f}).error, Http::kTimeoutError);
    EXPECT_FALSE(Fetch({MutePort(false).url}).Ok());
    Http::CancelAll();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));
}

TEST(Http, OnlyHttpsMayLeaveTheMachine) {
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/", "http://a.invalid/",
                            "http://127.0.0.1.a.invalid/", "http://localhost@a.invalid/"}) {
        EXPECT_EQ(Fetch({url}).error, "The address must be https, or http on this machine") << url;
    }
}

TEST(Http, ACallbackEndsWithItsOwner) {
    Http::Send({"nowhere"}, Tracked(), [](auto&) { ADD_FAILURE(); });
    Http::Poll();
    EXPECT_EQ(Http::Pending(), 0);
}

}  // namespace
