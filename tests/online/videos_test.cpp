/*
 * Plays rewarded house videos through the ads interface and checks which callback runs, and when.
 * Show asks for a video and notes its outcome as a word; waiting and then pressing Escape closes
 * the card. The constructor's single step matters: later tests count on a video being loaded
 * before they begin.
 */
#include "engine/ui/canvas.h"
#include "online/ads/house_videos.h"
#include "online/ads/qx_ads.h"
#include "online/ads/video_card.h"
#include "online/qx_interface.h"
#include "platform/prefs.h"
#include "support/world_test.h"

namespace {

using Fault = HouseVideos::Fault;

class Videos : public WorldTest {
protected:
    Videos() {
        QX_Interface::current->Start();
        QX_Ads::Current->Start(videos);
        world.onInput.Connect(videos, Canvas::Step);
        world.onInput.Connect(videos, [] { QX_Ads::Current->Step(); });
        Steps(1);
    }
    ~Videos() override {
        // The fault is static, so a test that sets it would pass it on to the next.
        HouseVideos::fault = Fault::None;
        SaveStore::Close();
    }

    void Show(const Tracked& owner = Tracked::Forever()) {
        // Neither callback may run before the request has returned, so the words heard must be the
        // same after the call.
        const std::string before = heard;
        QX_Interface::current->ShowRewardAds(
            owner, [this] { heard += "reward "; }, "test", 1, [this] { heard += "failure "; });
        EXPECT_EQ(heard, before) << "called back from inside the call";
    }

    void PressEscape() {
        Canvas::KeyDown("Escape");
        Canvas::KeyUp("Escape");
        Steps(3);
    }

    HouseVideos videos;
    std::string heard;
};

TEST_F(Videos, OnlyAVideoWatchedToItsEndPays) {
    // The two waits lie on either side of the point where the reward is earned: 4.8 s gives the
    // failure, 5.2 s the reward. Both count as shown, but only one as rewarded.
    for (const float seconds : {4.8f, 5.2f}) {
        // The game's time stands still, yet the video must run on; closing it has to bring the
        // scale to 1.
        Time::SetScale(0);
        Show();
        Wait(seconds);
        EXPECT_TRUE(QX_Ads::Current->isRewardAdsIsReady()) << "the last load had a video";
        PressEscape();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(HouseVideos::Card());
    }
    EXPECT_EQ(heard, "failure reward ");
    EXPECT_EQ(PlayerPrefs::GetInt("ShowRVCount"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("logCountReward"), 1);
}

TEST_F(Videos, AVideoThatCannotBeShownRunsTheFailureCallback) {
    HouseVideos::fault = Fault::NothingToShow;
    Show();
    Steps(2);
    EXPECT_EQ(PlayerPrefs::GetInt("ShowRVCount"), 0);

    HouseVideos::fault = Fault::ShowFails;
    Show();
    Steps(2);
    EXPECT_EQ(heard, "failure failure ");
    EXPECT_TRUE(QX_Ads::Current->isRewardAdsIsReady());
}

TEST_F(Videos, ASecondRequestDoesNotTakeTheFirstOnesReward) {
    Show();
    // The second request fails at once in the following steps, while the first keeps its card and
    // is paid at the end.
    Show();
    Wait(6);
    PressEscape();
    EXPECT_EQ(heard, "failure reward ");
}

TEST_F(Videos, TheCardOutlivesASceneButItsCallbacksDoNot) {
    Show(GameObject::Create());
    Steps(1);
    world.ClearScene();
    Wait(6);
    EXPECT_TRUE(HouseVideos::Card());
    PressEscape();
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Videos, FailedLoadsAreRetriedEverLaterUpToAMinute) {
    std::vector<int> seconds;
    videos.loadFailed.Connect(videos, [&] { seconds.push_back(RoundToInt(Time::UnscaledNow())); });
    HouseVideos::fault = Fault::NothingToShow;
    QX_Ads::Current->LoadRewardedAd();
    Wait(200);
    // The waits double from 2 s to 64 s and then stay there: 2, 4, 8, 16, 32, 64, 64. The next try
    // would come at 254 s, after the 200 s watched.
    EXPECT_EQ(seconds, (std::vector{0, 2, 6, 14, 30, 62, 126, 190}));
    EXPECT_TRUE(QX_Ads::Current->isRewardAdsIsReady()) << "a failed load clears nothing";
}

}  // namespace
