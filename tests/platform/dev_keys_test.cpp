#include "platform/dev_keys.h"

#include <gtest/gtest.h>

namespace {

// The letters that fire skill objects by hand must do nothing on a player's keyboard.
TEST(DevKeys, AnswerOnlyWhenSwitchedOnAndAreOffByDefault) {
    EXPECT_FALSE(DevKeys::enabled);
    for (const bool enabled : {false, true}) {
        DevKeys::enabled = enabled;
        DevKeys::Report("Space", true);
        DevKeys::Report("J", true);
        DevKeys::Report("J", false);
        EXPECT_EQ(DevKeys::Down("Space"), enabled);
        EXPECT_EQ(DevKeys::Held("Space"), enabled);
        EXPECT_EQ(DevKeys::Up("J"), enabled);
        DevKeys::Report("Space", false);
        DevKeys::EndStep();
        EXPECT_FALSE(DevKeys::Down("Space") || DevKeys::Up("J") || DevKeys::Held("Space"));
    }
    DevKeys::enabled = false;
}

}  // namespace
