/*
 * Tests the HTTP client against servers on this machine: the local game server, ports that stay
 * silent or refuse, and a TLS server with its own certificate. Fetch sends one request and polls
 * until its callback has run, so every request given to it must end by a reply, an error or a
 * timeout.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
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
        // No port is named, so the system picks a free one at bind, and getsockname then reads
        // which it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        // The system itself completes connections to a listening socket, so a client connects and
        // then waits for an answer that nobody writes. Bound without listening, the port refuses.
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
    // The temporary port lives until the whole expression ends, so it stays bound, and refusing,
    // during the fetch.
    EXPECT_FALSE(Fetch({MutePort(false).url}).Ok());
    Http::CancelAll();
    // The hanging request may last 60 s, so finishing within 30 shows that nothing waited for it.
    // CancelAll must end it without its callback, which would fail the test.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));
}

TEST(Http, OnlyHttpsMayLeaveTheMachine) {
    // The last two only look local: in one the loopback address is the start of a longer host
    // name, in the other localhost is the user name before the real host.
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/", "http://a.invalid/",
                            "http://127.0.0.1.a.invalid/", "http://localhost@a.invalid/"}) {
        EXPECT_EQ(Fetch({url}).error, "The address must be https, or http on this machine") << url;
    }
}

/// A TLS server on this machine whose certificate nobody vouches for.
struct SelfSignedServer {
    SelfSignedServer() {
        // The certificate names the right address, so the missing trust is the one reason left to
        // refuse it.
        const std::string make = fmt::format(
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout {} -out {} >/dev/null 2>&1",
            folder / "key.pem", folder / "cert.pem");
        // Leaves the url empty, by which the test knows to skip.
        if (std::system(make.c_str()) != 0) return;
        const std::string port = std::to_string(FreePort());
        pid = fork();
        if (pid == 0) {
            const std::string key = folder / "key.pem", cert = folder / "cert.pem";
            const std::string at = "127.0.0.1:" + port;
            execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", at.c_str(),
                   "-cert", cert.c_str(), "-key", key.c_str(), nullptr);
            // Reached only if openssl could not be started; _exit ends the child without running
            // the parent's cleanup a second time.
            _exit(127);
        }
        url = "https://127.0.0.1:" + port + "/";
        // Waits up to five seconds, 500 tries of 10 ms, until the child takes connections.
        for (int tries = 0; tries < 500 && !Accepts(std::stoi(port)); ++tries) usleep(10'000);
    }
    ~SelfSignedServer() {
        // Without a child pid is -1, and kill with -1 would signal every process it may reach.
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    static int FreePort() {
        const MutePort bound(false);
        return std::stoi(bound.url.substr(bound.url.rfind(':') + 1));
    }
    static bool Accepts(int port) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const bool accepted =
            connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return accepted;
    }

    TempFolder folder;
    pid_t pid = -1;
    std::string url;
};

TEST(Http, ACertificateThatCannotBeVerifiedIsRefused) {
    const SelfSignedServer server;
    if (server.url.empty()) GTEST_SKIP() << "no openssl to make a certificate with";
    EXPECT_EQ(Fetch({server.url}).error, curl_easy_strerror(CURLE_PEER_FAILED_VERIFICATION));
}

TEST(Http, ACallbackEndsWithItsOwner) {
    // The owner is a temporary and gone by the time of the poll, so even the error for this
    // address must not be reported.
    Http::Send({"nowhere"}, Tracked(), [](auto&) { ADD_FAILURE(); });
    Http::Poll();
    EXPECT_EQ(Http::Pending(), 0);
}

}  // namespace
