#pragma once

#include <glm/vec2.hpp>
#include <string>

/// The options that every command takes. A forked process may change its own copy before it
/// launches the game, for instance to try another size.
struct RunOptions {
    unsigned seed = 1;
    std::string now = "2027-03-10T12:00:00";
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
