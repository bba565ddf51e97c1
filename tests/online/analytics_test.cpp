/*
 * Listens to the analytics signal while rewards, levels, sessions and ad revenue are reported, and
 * checks which events come out. Counters and revenue sums live in the preferences, so a test can
 * start one midway by writing its key. The last test checks the size cap of the event log on disk.
 */
#include "platform/analytics.h"

#include <filesystem>

#include "online/ads/qx_ads.h"
#include "online/analytics/analytics_starter.h"
#include "online/analytics/revenue_ads.h"
#include "online/qx_interface.h"
#include "platform/line_log.h"
#include "platform/prefs.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace {

class Milestones : public WorldTest, public Tracked {
protected:
    Milestones() {
        AnalyticsStarter::Start();
        // The Social service's events are left out of heard, but last takes every event.
        Analytics::sent.Connect(*this, [this](const Analytics::Event& event) {
            if (event.service != Analytics::Service::Social) heard += event.name + ' ';
            last = event;
        });
    }
    // This runs before the base class is torn down, so the store is closed while the world still
    // exists.
    ~Milestones() override { SaveStore::Close(); }

    std::string Heard() { return std::exchange(heard, {}); }

    // Reports one video's revenue and tells whether the sum was sent. Since last is not cleared
    // between calls, "kept" relies on each report sending some other event that replaces it.
    std::string Earn(double revenue) {
        AnalyticsRevenueAds::SendEvent({.Revenue = revenue},
                                       AnalyticsRevenueAds::AdFormat::video_rewarded);
        if (last.name != "ad_impression_threshold") return "kept";
        return fmt::format("sent {}", std::get<double>(last.parameters.at(4).second));
    }

    QX_Interface& service = *QX_Interface::current;
    std::string heard;
    Analytics::Event last;
};

TEST_F(Milestones, CountersSpeakOnlyAtTheirMarks) {
    for (int i = 0; i < 30; ++i) service.LogReward();
    EXPECT_EQ(Heard(), "reward_show_3 af_rv_3 reward_show_5 af_rv_5 reward_show_10 af_rv_10 ");

    // Starting from 49, the first call reaches 50. The 200 calls end at 249, past both marks.
    PlayerPrefs::SetInt("logCountReward", 49);
    for (int i = 0; i < 200; ++i) service.AnalyticsLogReward();
    EXPECT_EQ(Heard(), "count_reward_50 count_reward_100 ");

    // Only 10 and 20 are marks. The second 10 is silent because each mark speaks once.
    for (const int level : {10, 10, 11, 5, 20, 21}) service.LogPassLevel(level);
    EXPECT_EQ(Heard(), "pass_level_10 af_pass_level_10 pass_level_20 af_pass_level_20 ");

    // With this flag off, only the af_ events still come out.
    AnalyticsStarter::isInitAnalytics = false;
    for (int i = 0; i < 9; ++i) service.LogSessionStart();
    EXPECT_EQ(Heard(),
              "af_session_start_3 af_session_start_4 af_session_start_5 af_session_start_6 ");
}

TEST_F(Milestones, AServiceStartedAgainCountsAVideoOnce) {
    // Further starts must not connect the video handler again, or one video would be counted
    // several times.
    service.Start();
    service.Start();
    QX_Ads::OnRewardedVideoAds.Emit();
    EXPECT_EQ(PlayerPrefs::GetInt("logCountReward"), 1);
}

TEST_F(Milestones, RevenueIsSummedUpToADollarOrTheNextMidnight) {
    EXPECT_EQ(Earn(0.25), "kept");
    Calendar::Advance(TimeSpan::FromSeconds(3 * 86'400));
    EXPECT_EQ(Earn(0.5), "kept") << "days count only from the first report";
    EXPECT_EQ(Earn(0.25), "sent 1");
    // Eleven hours stay within the same day; the hour added below crosses midnight, and the two
    // kept quarters go out as 0.5.
    Calendar::Advance(TimeSpan::FromSeconds(11 * 3600));
    EXPECT_EQ(Earn(0.25), "kept");
    Calendar::Advance(TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Earn(0.25), "sent 0.5");
    // A stored date that cannot be read counts as a day gone by, so even 0.125 is sent at once.
    PlayerPrefs::SetString("time_login_check_revvideo_rewarded", "someday");
    EXPECT_EQ(Earn(0.125), "sent 0.125");
}

TEST(EventFiles, StayWithinTheirCap) {
    const TempFolder folder;
    // Five million characters are written, far over the cap of 1,048,576 bytes. Both files must
    // exist, as file_size throws for a missing one.
    for (int i = 0; i < 50; ++i) AppendCappedLine(folder / "log", std::string(100'000, 'x'));
    EXPECT_LE(std::filesystem::file_size(folder / "log"), 1U << 20);
    EXPECT_LE(std::filesystem::file_size(folder / "log.old"), 1U << 20);
}

}  // namespace
