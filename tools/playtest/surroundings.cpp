/*
 * Keeps the network state and server replies that are asked for, and puts them onto the game. What
 * is set before a game is attached waits until then; later changes apply at once, as each setter
 * reapplies everything. Reply delays are looked up by the pacing callback for each request
 * instead.
 */
#include "playtest/surroundings.h"

#include "app/game.h"
#include "platform/device.h"
#include "platform/http.h"
#include "playtest/report.h"
#include "server/local_server.h"

namespace {

std::string Rooted(const std::string& path) {
    return path.starts_with('/') ? path : '/' + path;
}

}  // namespace

void Surroundings::SetNetwork(bool on) {
    network = on;
    Apply();
}

void Surroundings::SetVideo(VideoMode mode) {
    video = mode;
    Apply();
}

void Surroundings::SetReply(const std::string& path, ServerReply reply,
                            std::optional<double> delaySeconds) {
    // Both maps use the rooted path, so "a/b" and "/a/b" share an entry. Leaving out the delay
    // puts back the default, even over an earlier one.
    replies[Rooted(path)] = std::move(reply);
    delays[Rooted(path)] =
        delaySeconds ? RoundToInt(*delaySeconds * Time::kStepsPerSecond) : kReplySteps;
    Apply();
}

std::optional<ServerRequest> Surroundings::Sent(const std::string& path) const {
    return game && game->Server() ? game->Server()->LastRequest(Rooted(path)) : std::nullopt;
}

void Surroundings::Attach(Game& launched) {
    game = launched;
    Http::SetPacing([this](const HttpRequest& request) { return StepsFor(request.url); });
    Apply();
}

void Surroundings::Step() {}

int Surroundings::StepsFor(const std::string& url) const {
    // An unset network is not `false`, so requests are held back only after an explicit
    // switch-off.
    if (network == false) return -1;
    const std::string address = Http::WithoutQuery(url);
    // Starts past the scheme's slashes: a host followed by /a/b?x=1 looks up /a/b, and a bare host
    // "/".
    const std::size_t path = address.find('/', std::string_view("https://").size());
    const auto delay = delays.find(path == std::string::npos ? "/" : address.substr(path));
    return delay == delays.end() ? kReplySteps : delay->second;
}

void Surroundings::Apply() {
    if (!game) return;
    using enum Device::Reachability;
    if (network) Device::SetReachability(*network ? Always : Never);
    for (const auto& [path, reply] : replies) {
        if (!game->Server()) throw Failure("the settings leave no local server to reply");
        game->Server()->Override(path, reply);
    }
}
