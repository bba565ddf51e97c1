/*
 * Checks how a player's record is signed, saved, looked up and loaded. The fixture turns each sync
 * event into a word in one string; Run sends a request, waits until all is answered and returns
 * the words, so a missing, doubled or wrong event shows in one comparison.
 */
#include "online/online_test.h"
#include "online/sync/event_manager.h"
#include "platform/md5.h"

namespace UserDataManager = REVozAvev::UserDataManager;

namespace {

class Sync : public OnlineTest {
protected:
    Sync() {
        EventManager::onCheckUserExists.Connect(host, [this](bool answered, bool exists) {
            heard += !answered ? "unknown" : exists ? "exists" : "new";
        });
        EventManager::CallbackGetUser.Connect(host, [this] { heard += "loaded"; });
        EventManager::onCallbackSaveUser.Connect(host, [this] { heard += "saved"; });
        EventManager::onSyncFailed.Connect(host, [this] { heard += "failed"; });
    }

    std::string Run(void (*request)()) {
        request();
        Settle();
        return std::exchange(heard, {});
    }

    std::string SentChecksum() {
        return Json::parse(Sent("/api/save_user_data.jsp").body)["checksum"];
    }

    std::string heard;
};

TEST_F(Sync, ARecordIsSignedSavedAndLoaded) {
    // A known digest comes first, because the checksums expected below are worked out with the
    // same function.
    ASSERT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Run(EventManager::CheckUserExists), "new");
    EXPECT_EQ(Run(EventManager::GetDataGame), "failed");

    UserDataManager::SetUser({.player_id = "p", .attrs = {{"coin", 5000}, {"bean", 5}}});
    const std::string signedText = "|#|p|#|" + settings.accessKey;
    // The second save must sign the very same text: the first one leaves nothing behind that
    // enters the checksum.
    for (int save = 0; save < 2; ++save) {
        EXPECT_EQ(Run(UserSaveLoad::SaveDataUser), "saved");
        EXPECT_EQ(SentChecksum(), Md5Hex(signedText));
    }
    EXPECT_EQ(Run(EventManager::CheckUserExists), "exists");

    // These characters have a meaning in a query. The checksum takes the hash as it stands, while
    // the address carries it escaped: & as %26, = as %3D and the space as %20.
    PlayerPrefs::SetString("sync_hash", "a&b=c d");
    EXPECT_EQ(Run(UserSaveLoad::SaveDataUser), "saved");
    EXPECT_EQ(SentChecksum(), Md5Hex(signedText + "|#|a&b=c d"));
    EXPECT_EQ(Sent("/api/get_sync_status.jsp").target,
              "/api/get_sync_status.jsp?player_id=&fb_id=&sync_hash=a%26b%3Dc%20d");

    // With only the second id set, the load sends it in both fields, and no record is found under
    // it.
    UserDataManager::SetUser({.fb_id = "f b"});
    EXPECT_EQ(Run(EventManager::GetDataGame), "failed");
    EXPECT_EQ(Sent("/api/get_user_data.jsp").target,
              "/api/get_user_data.jsp?player_id=f%20b&fb_id=f%20b");
    UserDataManager::SetUser({});
    EXPECT_EQ(Run(EventManager::GetDataGame), "loaded");
    EXPECT_EQ(UserDataManager::user().attrs,
              (REVozAvev::AttributesUser{{"coin", 5000}, {"bean", 5}}));

    // The server was set up with the former separator, so a client that signs with another one is
    // turned down.
    settings.syncSeparator = "???";
    EXPECT_EQ(Run(UserSaveLoad::SaveDataUser), "failed");
}

TEST_F(Sync, ABadReplyIsToldAndChangesNothing) {
    UserDataManager::SetUser({.player_id = "p"});
    for (const ServerReply& reply : BadReplies()) {
        SCOPED_TRACE(reply.body.substr(0, 60));
        server.Override("/api/get_user_data.jsp", reply);
        server.Override("/api/save_user_data.jsp", reply);
        // A fixed status answer here leaves the bad save reply as the cause of the failure;
        // further down the status reply is the bad one too.
        server.Override("/api/get_sync_status.jsp", {200, R"({"code":"404"})"});
        EXPECT_EQ(Run(EventManager::GetDataGame), "failed");
        EXPECT_EQ(Run(UserSaveLoad::SaveDataUser), "failed");
        server.Override("/api/get_sync_status.jsp", reply);
        EXPECT_EQ(Run(UserSaveLoad::SaveDataUser), "failed");
        EXPECT_EQ(Run(EventManager::CheckUserExists), "unknown");
    }
    // One of the replies carries a new_sync_hash under status 404, which would leave the key
    // behind if it were taken.
    EXPECT_EQ(UserDataManager::user().player_id, "p");
    EXPECT_FALSE(PlayerPrefs::HasKey("sync_hash"));
}

}  // namespace
