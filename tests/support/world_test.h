#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/time/calendar.h"

/// A fixture with an empty world, a pinned clock and a fixed seed. Any error that the game logs
/// fails the test, unless the test takes it.
class WorldTest : public testing::Test {
protected:
    WorldTest() {
        Random::Seed(1);
        Calendar::Pin(DateTime::From(2027, 3, 10, 12));
        Log::Redirect([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    ~WorldTest() override {
        for (const std::string& error : errors) ADD_FAILURE() << "logged: " << error;
        Log::Redirect({});
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step();
    }
    /// Real seconds.
    void Wait(float seconds) { Steps(RoundToInt(seconds * Time::kStepsPerSecond)); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    World world;

private:
    std::vector<std::string> errors;
};
