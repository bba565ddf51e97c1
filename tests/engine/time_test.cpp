/*
 * Tests that sequences, delayed calls, tweens and the calendar advance with the world's steps,
 * sixty to a second. Actor supplies coroutines that leave their progress in `count`, and each test
 * starts them on fresh objects, takes an exact number of steps and reads the count. Time scale is
 * changed in places to show what follows it and what does not.
 */
#include "engine/time/tween.h"
#include "support/world_test.h"

namespace {
class Actor : public Component {
public:
    Sequence Count(float interval, int times = 1000) {
        for (int i = 0; i < times; ++i) {
            // Counts before it waits, so `count` is 1 as soon as the sequence starts and then
            // grows by one for each wait that ends.
            ++count;
            co_await Seconds{interval};
        }
    }
    Sequence DoThenCount(std::function<void()> action) {
        // Waits first, so that the action runs from inside a step, while the host is busy running
        // this very sequence.
        co_await NextFrame{};
        action();
        co_await Count(0);
    }
    Sequence CountTwice() {
        co_await Count(0.5f, 2);
        count += 10;
    }
    int count = 0;
};

class Timing : public WorldTest {
protected:
    static Actor& NewActor() { return GameObject::Create().AddComponent<Actor>(); }
};
}  // namespace

TEST_F(Timing, AWaitTakesWholeStepsOfScaledTime) {
    // Waits round up to whole steps: 0.1 s is 6, 0.11 s is 6.6 and so 7, and 0 s still takes one.
    // At half speed 0.5 s lasts a full second, 60 steps.
    const std::tuple<float, float, int> cases[] = {{0.f, 1.f, 1},   {0.01f, 1.f, 1},
                                                   {0.1f, 1.f, 6},  {0.11f, 1.f, 7},
                                                   {2.f, 1.f, 120}, {0.5f, 0.5f, 60}};
    for (const auto& [seconds, scale, steps] : cases) {
        Time::SetScale(scale);
        Actor& actor = NewActor();
        actor.StartSequence(actor.Count(seconds));
        // One step short of two full waits: the count is 2, from the start and the first wait. The
        // next step makes it 3.
        Steps(steps * 2 - 1);
        EXPECT_EQ(actor.count, 2) << seconds;
        Steps(1);
        EXPECT_EQ(actor.count, 3) << seconds;
    }
    Time::SetScale(0);
    Actor& paused = NewActor();
    paused.StartSequence(paused.Count(0));
    Steps(10);
    // With time stopped even a wait of 0 s does not end.
    EXPECT_EQ(paused.count, 1);
}

TEST_F(Timing, ASequenceThatEndsItsOwnHostRunsOnlyToItsNextWait) {
    const std::function<void(Actor&)> endings[] = {
        [](Actor& host) { host.Object().Destroy(); },
        [](Actor& host) { host.StopAllSequences(); },
        [](Actor& host) {
            // Hiding ends the sequence, and showing the host again at once must not revive it.
            host.SetActive(false);
            host.SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Actor &host = NewActor(), &owner = NewActor();
        // The sequence runs on `host` but counts on `owner`, so the count can still be read after
        // the host has gone. It reaches 1 because the code after the action runs on to its next
        // wait.
        const SequenceHandle run = host.StartSequence(owner.DoThenCount([&] { end(host); }));
        Steps(5);
        EXPECT_EQ(owner.count, 1);
        EXPECT_FALSE(run.IsRunning());
    }
}

TEST_F(Timing, ASequenceOnAnotherHostEndsWithItsOwnObject) {
    Actor &host = NewActor(), &owner = NewActor();
    const SequenceHandle run = host.StartSequence(owner.Count(0));
    // The coroutine uses members of `owner`, so it must end with that object although `host` lives
    // on.
    owner.Object().Destroy();
    Steps(3);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(Timing, ASequenceGoesOnInTheStepInWhichItsInnerOneEnds) {
    Actor& actor = NewActor();
    actor.StartSequence(actor.CountTwice());
    // Two waits of 0.5 s make 60 steps. In the 60th the inner sequence ends and the outer one adds
    // its 10 without losing a step.
    Steps(59);
    EXPECT_EQ(actor.count, 2);
    Steps(1);
    EXPECT_EQ(actor.count, 12);
}

TEST_F(Timing, AnExceptionEndsOnlyItsSequenceAndATaskSurvivesHiding) {
    Actor& actor = NewActor();
    actor.After(0, [] { throw std::runtime_error("oops"); });
    actor.After(1, [&] { actor.count += 1; });
    actor.DelayedTask(1, [&] { actor.count += 10; });
    Steps(2);
    actor.SetActive(false);
    Wait(2);
    // Hiding drops the call made with After but not the DelayedTask, so the sum is 10 and not 11.
    EXPECT_EQ(actor.count, 10);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(Timing, ATweenReadsItsStartAfterItsDelayAndCompletesOnce) {
    GameObject& object = GameObject::Create();
    int completions = 0;
    Tween::MoveX(object, 10, 1).SetDelay(0.5f).SetId("0").OnComplete(object, [&] {
        ++completions;
    });
    Wait(0.25f);
    // Moved during the delay, so the tween must start from 2 and not from 0.
    object.localPosition.x = 2;
    Wait(0.75f);
    // At 1 s the tween is half through its time but three quarters of the way from 2 to 10, since
    // the default ease is fast at first.
    EXPECT_NEAR(object.localPosition.x, 8, 1e-3);
    Wait(2);
    EXPECT_EQ(object.localPosition.x, 10);
    EXPECT_EQ(completions, 1);
    // The finished tween can still be found by its id, and goes back to the start it had read.
    Tween::Find(object, "0").Rewind();
    EXPECT_EQ(object.localPosition.x, 2);
}

TEST_F(Timing, TurnsTakeTheShortWayAndYoyosComeBack) {
    GameObject& object = GameObject::Create();
    // 350 degrees is 10 degrees backwards by the short way, so halfway is -5. The second loop
    // returns to 0.
    Tween::Rotate(object, 350, 1).SetEase(Ease::Linear).SetLoops(2, Tween::Loop::Yoyo);
    Wait(0.5f);
    EXPECT_NEAR(DeltaAngle(0, object.localRotation), -5, 1e-2);
    Wait(2);
    EXPECT_NEAR(DeltaAngle(0, object.localRotation), 0, 1e-2);
}

TEST_F(Timing, ThePinnedCalendarFollowsTheStepsAndRefusesImpossibleDates) {
    Time::SetScale(0);
    Wait(61);
    // The calendar starts at noon and gains 61 s although the time scale is 0.
    EXPECT_EQ(Calendar::Now().ToString(), "2027-03-10T12:01:01");
    EXPECT_EQ(Calendar::Now().DayOfWeek(), 3);
    // 31 days of January, 28 of February and 10 of March.
    EXPECT_EQ(Calendar::Now().DayOfYear(), 69);
    EXPECT_EQ(DateTime::UnixEpoch().ticks, 621'355'968'000'000'000);
    for (const char* text :
         {"", "2027-02-30T00:00:00", "2027-03-10 12:00:00", "xxxxxxxxxxxxxxxxxxx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}
