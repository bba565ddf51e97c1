#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/calendar.h"

/// The options that every command takes. A forked process may change its own copy before it
/// launches the game, for instance to try another size.
struct RunOptions {
    unsigned seed = 1;
    std::string now = "2027-03-10T12:00:00";
    /// The phone's offset from UTC, in which `now` is read.
    std::string zone = "+00:00";
    /// The phone's unique id; empty keeps the game's usual one.
    std::string deviceId;
    glm::ivec2 size{1280, 720};
    std::string save;
    std::string out;
    std::string settings;
    bool devKeys = false;
    bool verbose = false;

    /// The command line that repeats this run, given what stands between `playtest` and the
    /// options.
    std::string CommandLine(const std::string& command) const;

    /// Where a picture of that name goes: under `--out`, whose folders are made if need be.
    std::string OutPath(const std::string& name) const;
};

inline RunOptions runOptions;

/// An offset from UTC written as +07:00 or -03:30, if it is one.
std::optional<TimeSpan> ParseUtcOffset(std::string_view text);
