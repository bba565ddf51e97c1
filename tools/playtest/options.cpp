#include "playtest/options.h"

#include <fmt/format.h>

#include <filesystem>

std::string RunOptions::CommandLine(const std::string& command) const {
    const RunOptions usual;
    std::string line = fmt::format("playtest {} --seed {}", command, seed);
    if (now != usual.now) line += " --now " + now;
    if (size != usual.size) line += fmt::format(" --size {}x{}", size.x, size.y);
    if (!settings.empty()) line += " --settings " + settings;
    if (devKeys) line += " --dev-keys";
    return line;
}

std::string RunOptions::OutPath(const std::string& name) const {
    namespace fs = std::filesystem;
    const fs::path path =
        (out.empty() ? fs::temp_directory_path() / "playtest" : fs::path(out)) / name;
    fs::create_directories(path.parent_path());
    return path;
}
