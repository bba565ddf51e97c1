/*
 * Checks that StepClock hands out sixty steps a second whatever the frame length, and that a
 * three-second frame gives five with the rest dropped.
 */
#include "app/step_clock.h"

#include <gtest/gtest.h>

TEST(StepClock, TheLogicRateNeverFollowsTheDisplay) {
    for (const double hertz : {20.0, 30.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
        StepClock clock;
        int steps = 0;
        for (int frame = 0; frame < hertz * 60; ++frame) steps += clock.StepsFor(1 / hertz);
        EXPECT_NEAR(steps, 3600, 4) << hertz;
    }
}

TEST(StepClock, AStallIsCaughtUpByFiveStepsAndThenForgotten) {
    StepClock clock;
    EXPECT_EQ(clock.StepsFor(3), 5);
    EXPECT_EQ(clock.StepsFor(1 / 60.0), 1);
}
