/*
 * Keeps the surroundings that a scenario asks for and hands them to the game through its static
 * hooks. Apply does nothing until Attach has given it a game, so a setting made before the launch
 * waits in the members. From then on the HTTP pacing asks StepsFor about requests, and Step times
 * a video and closes it.
 */
#include "playtest/phone.h"

#include <utility>

#include "app/game.h"
#include "core/form_base.h"
#include "online/ads/house_videos.h"
#include "online/ads/qx_ads.h"
#include "online/ads/video_card.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/links.h"
#include "playtest/report.h"
#include "server/local_server.h"

namespace {

// Both maps are keyed with the leading slash, to match what StepsFor cuts from an address.
std::string Rooted(const std::string& path) {
    return path.starts_with('/') ? path : '/' + path;
}

}  // namespace

void Phone::SetNetwork(bool on) {
    network = on;
    Apply();
}

void Phone::SetVideo(VideoMode mode) {
    // Spares a scenario the wait until the game would have tried again by itself.
    if (std::exchange(video, mode) == VideoMode::none && game) QX_Ads::Current->LoadRewardedAd();
    Apply();
}

void Phone::SetReply(const std::string& path, ServerReply reply,
                     std::optional<double> delaySeconds) {
    replies[Rooted(path)] = std::move(reply);
    delays[Rooted(path)] =
        delaySeconds ? RoundToInt(*delaySeconds * Time::kStepsPerSecond) : kReplySteps;
    Apply();
}

std::optional<ServerRequest> Phone::Sent(const std::string& path) const {
    return game && game->Server() ? game->Server()->LastRequest(Rooted(path)) : std::nullopt;
}

void Phone::Attach(Game& launched) {
    game = launched;
    opened.reset();
    clicks = 0;
    // Disconnected first, so that a second launch does not count each click twice.
    FormBase::onSoundClick.Disconnect(listening);
    FormBase::onSoundClick.Connect(listening, [this] { ++clicks; });
    Links::SetOpener([this](const std::string& url) { opened = url; });
    Http::SetPacing([this](const HttpRequest& request) { return StepsFor(request.url); });
    Apply();
}

void Phone::Step() {
    VideoCard* card = HouseVideos::Card().Get();
    // Starts again at 0 when the card goes, so the next video has its full time. A count of
    // kVideoSteps also means that there is a card to close.
    stepsWatched = card ? stepsWatched + 1 : 0;
    if (video == VideoMode::manual || stepsWatched < kVideoSteps) return;
    if (video != VideoMode::skip) card->Finish();
    card->OnClickClose();
}

int Phone::StepsFor(const std::string& url) const {
    // An unset network counts as on: an empty optional does not equal false.
    if (network == false) return -1;
    const std::string address = Http::WithoutQuery(url);
    // The search starts after the scheme, whose own slashes would match first. An address with no
    // path counts as "/".
    const std::size_t path = address.find('/', std::string_view("https://").size());
    const auto delay = delays.find(path == std::string::npos ? "/" : address.substr(path));
    return delay == delays.end() ? kReplySteps : delay->second;
}

void Phone::Apply() {
    if (!game) return;
    using enum Device::Reachability;
    if (network) Device::SetReachability(*network ? Always : Never);
    using enum HouseVideos::Fault;
    HouseVideos::fault = video == VideoMode::none   ? NothingToShow
                         : video == VideoMode::fail ? ShowFails
                                                    : None;
    for (const auto& [path, reply] : replies) {
        if (!game->Server()) throw Failure("the settings leave no local server to reply");
        game->Server()->Override(path, reply);
    }
}
