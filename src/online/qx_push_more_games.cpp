/*
 * Handles two kinds of advertised games: a promoted one, filled in by HandleRemoteUpdate after
 * each new configuration, and a list fetched as XML. ReadList fills listedGames and may replace
 * the promoted game's icon and name. IECycleIcons draws from that list and remembers the link that
 * OnClickMoreGame opens.
 */
#include "online/qx_push_more_games.h"

#include <algorithm>

#include <pugixml.hpp>

#include "core/time/sheduler.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "online/net_manager.h"
#include "online/remote_config.h"
#include "online/wire.h"
#include "platform/application.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace {

constexpr const char* kListPath = "more_game/files/android.xml";
// The package name is appended, so each promoted game has its own stored flag.
constexpr const char* kOpenedKey = "pushDownloaded_";
constexpr std::string_view kPackageMarker = "?id=";
constexpr float kListDelay = 1;
constexpr float kIconSeconds = 5;
QX_PushMoreGames service;

void Download(const std::string& address, Image& image) {
    if (!Links::IsWebAddress(address)) return;
    // The image is passed as the request's owner, which is why the callback may hold a bare
    // reference to it: the callback ends with the image.
    Http::Send({.url = address}, image, [&image](const HttpResponse& response) {
        if (!response.Ok()) return;
        if (const Art picture = Art::FromBytes(response.text)) image.SetSprite(picture);
    });
}

// Both parameters are taken by value, so the action lives in the sequence's frame until the wait
// is over.
Sequence Later(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace

QX_PushMoreGames* const QX_PushMoreGames::current = &service;

void QX_PushMoreGames::Start() {
    REVozAvev::NetManager::OnCallback.Connect(*this, [this] { HandleRemoteUpdate(); });
}

void QX_PushMoreGames::HandleRemoteUpdate() {
    const DataRemote data = RemoteConfigManager::Config().data;
    isPush = data.adr_isOpenShowPush;
    linkPush = data.adr_linkPush;
    linkIconPush = data.adr_linkIconPush;
    nameGame = data.adr_namePush;
    if (const size_t at = linkPush.find(kPackageMarker); at != std::string::npos) {
        // Cuts the link from the marker on, then drops the marker and any "/id": a link ending in
        // "?id=com.sample.game/id" gives "com.sample.game".
        packagePush = ReplaceAll(ReplaceAll(linkPush.substr(at), kPackageMarker, ""), "/id", "");
    }
}

bool QX_PushMoreGames::HasOffer() const {
    return isPush && !CheckDownloadedGame() && Links::IsWebAddress(linkPush);
}

bool QX_PushMoreGames::CheckDownloadedGame() const {
    return packagePush.empty() || ObscuredPrefs::GetInt(kOpenedKey + packagePush) == 1;
}

void QX_PushMoreGames::OnDownloadedGame() {
    // The flag records that the page was opened, not that the game was installed. From here on
    // HasOffer is false for this package.
    ObscuredPrefs::SetInt(kOpenedKey + packagePush, 1);
    Links::Open(linkPush);
}

void QX_PushMoreGames::CreateIconPush(Image& image) const {
    Download(linkIconPush, image);
}

void QX_PushMoreGames::LoadDataMoreGames() {
    Core::Sheduler::PlayCoroutine(Later(kListDelay, [this] {
        // A failed request is passed on as empty text, so ReadList logs it in the same way as an
        // empty list.
        Http::Send({.url = Settings::Current().webUrl + kListPath}, *this,
                   [this](const HttpResponse& reply) { ReadList(reply.Ok() ? reply.text : ""); });
    }));
}

void QX_PushMoreGames::ReadList(const std::string& xml) {
    if (xml.empty() || xml == "Page not found") return Log::Debug("don't load!");
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return;
    // In pugixml a missing node yields an empty range, so a document without "moregames" ends in
    // the log line below and adds nothing.
    const auto apps = document.child("moregames").children("app");
    if (apps.empty()) Log::Debug(" something else!");
    for (const pugi::xml_node app : apps) {
        // Leaves this game itself out of the list.
        if (Contains(app.child_value("link"), Application::kIdentifier)) continue;
        // child_value returns empty text, not null, for a missing element, so an incomplete entry
        // can still be stored.
        listedGames.push_back(
            {app.child_value("link"), app.child_value("icon"), app.child_value("name")});
    }

    if (!Links::IsWebAddress(linkPush)) return;
    const auto promoted = std::ranges::find_if(
        listedGames, [this](const ListedGame& game) { return Contains(game.link, packagePush); });
    if (promoted == listedGames.end()) return;
    // The list's icon and name replace those from the configuration, until the next configuration
    // writes them again.
    linkIconPush = promoted->icon;
    nameGame = promoted->name;
}

void QX_PushMoreGames::RandomIconMoregame(Image& image) {
    // Without this, a second call would leave two cycles changing the same image. It also ends
    // whatever other sequences the image runs.
    image.StopAllSequences();
    image.StartSequence(IECycleIcons(image));
}

Sequence QX_PushMoreGames::IECycleIcons(Ref<Image> image) {
    // The loop has no end of its own; it stops with the image that hosts it or through
    // StopAllSequences. While the list is empty it looks again every five seconds, so it may start
    // before the list has arrived.
    for (;;) {
        if (!listedGames.empty()) {
            const int count = static_cast<int>(listedGames.size());
            // This reference must not be kept across the wait below, since ReadList can grow the
            // vector and move its elements. Draws are independent, so the same game may come twice
            // in a row.
            const ListedGame& game = listedGames[Random::Range(0, count)];
            // A game without a link leaves the previous one in place for the click.
            if (!game.link.empty()) urlMoregames = game.link;
            Download(game.icon, *image);
        }
        co_await Seconds{kIconSeconds};
    }
}

void QX_PushMoreGames::OnClickMoreGame() const {
    Links::Open(urlMoregames);
}
