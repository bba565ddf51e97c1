#pragma once

#include <string>
#include <vector>

#include "playtest/registry.h"

/// A scenario file: one command a line.
class Script {
public:
    /// Reads the file ("-" is the standard input) and checks each line against its command's usage.
    /// Throws `std::invalid_argument`, naming the file and line.
    explicit Script(std::string file);

    /// Plays it, in one forked process for each launch, up to the first command that fails.
    /// `command` is what repeats it, if that is not `run` with its file.
    void Run(const std::string& command = {}) const;

private:
    struct Line {
        int number;
        const Command* command;
        Arguments arguments;
    };
    struct Progress;

    void RunOneLaunch(Progress& progress) const;

    std::string path;
    std::vector<Line> lines;
};
