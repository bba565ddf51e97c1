/*
 * Checks three clocks that must survive a closed game: a timer saved under a key, a count-down on
 * wall or play time, and a gift earned by playing. Wait and Steps let the game run, while StayAway
 * clears the scene and moves the calendar alone, which tells the two kinds of time apart. The
 * clocks keep their state in preferences, so loading one again under the same key resumes it.
 * Callbacks from all three add to the same counter.
 */
#include "core/time/timer.h"

#include "core/time/count_down.h"
#include "core/time/count_down_times.h"
#include "core/time/timer_online_reward.h"
#include "data/save/key_data.h"
#include "engine/ui/text.h"
#include "platform/prefs.h"
#include "support/world_test.h"

namespace {

using Core::Timer::Timer;

class TimerTest : public WorldTest {
protected:
    // Both stores are wiped before each test, because the timers save under fixed keys such as
    // "chest" that would otherwise carry over.
    TimerTest() {
        PlayerPrefs::DeleteAll();
        ObscuredPrefs::DeleteAll();
    }

    /// Closes the scene and lets the calendar run on without the game.
    void StayAway(double seconds) {
        world.ClearScene();
        Calendar::Advance(TimeSpan::FromSeconds(seconds));
    }

    CountDownTimes& LoadCountDown(bool runOffGame) {
        auto& times = Blueprint::FromText(R"(<group class="CountDownTimes">
            <text id="countDowns" class="CountDown" keyName="bonus" type="hours" initTime="26"/>
            </group>)")
                          .Instantiate<CountDownTimes>();
        // Connected before Init, so a finish noticed while initialising would be counted as well.
        times.countDowns[0]->DoneCountDown.Connect(times, count);
        times.Init(runOffGame);
        return times;
    }

    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TimerTest, ATimerRunsOnWhileTheGameIsClosedAndCallsBackOnce) {
    // The Timer object is gone after this statement; what remains is saved under its key, where
    // the second Timer finds it.
    Timer("chest").Start(60, count);
    StayAway(120);
    Steps(1);
    EXPECT_EQ(calls, 0) << "a destroyed timer must not call back";

    Timer resumed("chest");
    // Sixty seconds were set and 120 passed, so the time left is negative instead of stopping at
    // zero.
    EXPECT_NEAR(resumed.GetTimeLeft().TotalSeconds(), -60, 0.1);
    resumed.Init(count);
    // A repeated Init must not earn a second callback.
    resumed.Init(count);
    Steps(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("chest_start_time") ||
                 PlayerPrefs::HasKey("chest_finish_time"));
}

TEST_F(TimerTest, ATimerWithoutAReadableFinishIsOver) {
    Timer timer("chest");
    timer.Init(count);
    EXPECT_TRUE(timer.IsTimeOver());
    Steps(2);
    // Nothing was ever started, so being over does not count as finishing and no callback comes.
    EXPECT_EQ(calls, 0);
    timer.Start(60, count);
    EXPECT_FALSE(timer.IsTimeOver());
    PlayerPrefs::SetString("chest_finish_time", "soon");
    EXPECT_TRUE(timer.IsTimeOver());
}

TEST_F(TimerTest, AWallClockCountDownEndsWhileTheGameIsClosed) {
    const auto shown = [this](CountDownTimes& times) {
        Steps(2);
        return times.countDowns[0]->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(shown(LoadCountDown(true)), "1d 01h");
    StayAway(25.5 * 3600);
    // 26 hours less 25.5 leaves half an hour, and the moments played around the absence bring the
    // label just under 00:30:00.
    EXPECT_EQ(shown(LoadCountDown(true)), "00:29:58");
    StayAway(3600);
    CountDownTimes& times = LoadCountDown(true);
    Steps(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(times.GetDoneWithIndex(0));
    EXPECT_FALSE(times.countDowns[0]->Object().ActiveSelf());
}

TEST_F(TimerTest, APlayTimeCountDownWaitsForThePlayer) {
    LoadCountDown(false);
    // The remaining time is saved as a negative span: one day and two hours make the 26 hours set.
    EXPECT_EQ(ObscuredPrefs::GetString("bonusOn"), "-1.02:00:00");
    Wait(2.5f);
    StayAway(1e6);
    CountDownTimes& times = LoadCountDown(false);
    // The 2.5 seconds played cost three whole seconds, and the million seconds away cost none.
    EXPECT_EQ(times.GetCurrentTotalSeconds(0), 26 * 3600 - 3);
    // The duration is in hours, so this is one second and the wait of two outlasts it.
    times.RunAgain(0, 1 / 3600.f);
    EXPECT_FALSE(times.GetDoneWithIndex(0));
    Wait(2);
    EXPECT_TRUE(times.GetDoneWithIndex(0));
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, ThePlayTimeGiftResumesAndThenWaitsToBeClaimed) {
    TimerOnlineReward& gift = *TimerOnlineReward::Instance();
    TimerOnlineReward::onDoneOnlineReward.Connect(gift, count);
    gift.txtTimer = Blueprint::FromText("<text/>").Instantiate<Text>();
    ObscuredPrefs::SetInt(KeyData::keyOnlineRewardIndex, 1);
    // What is stored is the time already played towards target 1, so 65.5 seconds remain and the
    // label drops the fraction.
    ObscuredPrefs::SetFloat(KeyData::keyTimerOnlineReward, gift.timerTarget[1] - 65.5f);
    gift.Init();
    Steps(2);
    EXPECT_EQ(gift.txtTimer->GetText(), "0:01:05");

    StayAway(1e4);
    // After the steps above slightly more than 65 seconds are left, so this wait ends just short
    // and the next one completes the gift.
    Wait(65);
    EXPECT_EQ(calls, 0);
    Wait(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ObscuredPrefs::GetInt(KeyData::keyOnlineRewardDone), 1);

    ObscuredPrefs::SetInt(KeyData::keyOnlineRewardIndex, 5);
    ObscuredPrefs::SetInt(KeyData::keyOnlineRewardDone, 0);
    gift.Init();
    Wait(1);
    EXPECT_EQ(ObscuredPrefs::GetFloat(KeyData::keyTimerOnlineReward), 0);
}

}  // namespace
