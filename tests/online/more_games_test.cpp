/*
 * Drives the offer of a promoted game, its icon and the list of further games against the
 * fixture's local server. Promote puts a link and an icon into the shared remote config and has
 * the games object read it. The tests then look at the offer, the list, the image and the
 * addresses that reached the opener.
 */
#include "online/qx_push_more_games.h"

#include "core/time/sheduler.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "online/online_test.h"
#include "online/remote_config.h"
#include "platform/links.h"

namespace {

class MoreGames : public OnlineTest {
protected:
    MoreGames() {
        // Collects the addresses in place of a browser. The opener is global and holds this
        // fixture, so the destructor has to take it out again.
        Links::SetOpener([this](const std::string& address) { opened.push_back(address); });
    }
    ~MoreGames() override { Links::SetOpener({}); }

    void Promote(const std::string& link, const std::string& icon = "") {
        RemoteConfigManager::SetConfig(
            {.data = {.adr_linkPush = link, .adr_linkIconPush = icon, .adr_isOpenShowPush = true}});
        games.HandleRemoteUpdate();
    }

    QX_PushMoreGames games;
    std::vector<std::string> opened;
    Image& image = GameObject::Create().AddComponent<Image>();
};

TEST_F(MoreGames, OffersEachPackageOnceAndOnlyOnTheWeb) {
    // One condition fails at a time: no link at all, a web address without an id, and an id on an
    // address that is not for the web.
    for (const char* link : {"", "https://store.example/no-package", "file:///bin/sh?id=a"}) {
        Promote(link);
        EXPECT_FALSE(games.HasOffer()) << link;
    }
    Promote("https://store.example/app?id=games.anvil");
    ASSERT_TRUE(games.HasOffer());
    games.OnDownloadedGame();
    EXPECT_FALSE(games.HasOffer());
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app?id=games.anvil"});
    Promote("https://store.example/app?id=games.bellows");
    EXPECT_TRUE(games.HasOffer());
}

TEST_F(MoreGames, AnIconIsShownOnlyIfItIsAPictureAndItsImageIsStillThere) {
    const std::string path = "/more_game/files/android.xml";
    // The icon's address ends in .xml in both replies, so only the bytes that arrive can decide
    // whether it is a picture.
    Promote("https://store.example/app?id=a", settings.webUrl + path.substr(1));
    server.Override(path, {200, "no picture"});
    games.CreateIconPush(image);
    Settle();
    EXPECT_FALSE(image.Sprite());

    server.Override(path, {200, Assets::Read("generated/flags/vn.png")});
    games.CreateIconPush(image);
    Settle();
    EXPECT_TRUE(image.Sprite());

    // The image is destroyed while its picture is still on the way. Nothing is left to compare:
    // the step passes if the late reply leaves the lost image alone.
    games.CreateIconPush(image);
    image.Object().Destroy();
    Settle();
}

TEST_F(MoreGames, TheListLeavesThisGameOutAndNamesThePromotedOne) {
    Core::Sheduler::Init();
    Promote("https://store.example/app?id=games.anvil");
    server.Override("/more_game/files/android.xml", {200, R"(<moregames>
        <app><link>https://store.example/app?id=games.kiforge</link><name>Kiforge</name></app>
        <app><link>https://store.example/app?id=games.anvil</link><name>Anvil Run:
Legends of the Seven Forges, Deluxe Edition</name></app>
        </moregames>)"});
    games.LoadDataMoreGames();
    // Settle returns after a single step when no request is pending. Seventy rounds make at least
    // 70 steps, so a request that starts some time after the call is waited for too.
    for (int step = 0; step < 70; ++step) Settle();
    ASSERT_EQ(games.listedGames.size(), 1u);
    // Shown whole, as the list gives it, however long: the pop-up fits it to its box.
    EXPECT_EQ(games.nameGame, "Anvil Run:\nLegends of the Seven Forges, Deluxe Edition");

    games.RandomIconMoregame(image);
    games.OnClickMoreGame();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app?id=games.anvil"});
}

TEST_F(MoreGames, AListThatCannotBeHadIsLoggedByWhatCame) {
    Core::Sheduler::Init();
    // A bar is put after each line caught, so the expected text also fixes how many lines came.
    // The list that breaks off must log neither phrase.
    const struct {
        std::string reply, logged;
    } cases[] = {
        {"", "don't load!|"},
        {"Page not found", "don't load!|"},
        {"<moregames><app>", ""},
        {"<games><app/></games>", " something else!|"},
    };
    std::string lines;
    Log::SetVerbose(true);
    Log::Redirect([&](Log::Level, std::string_view line) {
        if (line.find("load!") != line.npos || line.find("else!") != line.npos) {
            lines += std::string(line) + '|';
        }
    });
    for (const auto& list : cases) {
        server.Override("/more_game/files/android.xml", {200, list.reply});
        games.LoadDataMoreGames();
        for (int step = 0; step < 70; ++step) Settle();
        EXPECT_EQ(std::exchange(lines, {}), list.logged) << list.reply;
        EXPECT_TRUE(games.listedGames.empty());
    }
    Log::Redirect({});
    Log::SetVerbose(false);
}

}  // namespace
