/*
 * Turns the run's options back into a command line and into picture paths, and reads a written UTC
 * offset as a TimeSpan.
 */
#include "playtest/options.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/base/parse.h"

std::string RunOptions::CommandLine(const std::string& command) const {
    // The defaults to compare with, so that an option left alone stays out of the line. The seed
    // is written even at its default.
    const RunOptions usual;
    std::string line = fmt::format("playtest {} --seed {}", command, seed);
    if (now != usual.now) line += " --now " + now;
    if (zone != usual.zone) line += " --zone " + zone;
    if (!deviceId.empty()) line += " --device-id " + deviceId;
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

std::optional<TimeSpan> ParseUtcOffset(std::string_view text) {
    // Real zones lie between -12:00 and +14:00, on whole quarters of an hour or not.
    constexpr int kLatestHours = 14;
    constexpr int kMinutesPerHour = 60;
    // The length comes first, since the fixed positions below must exist.
    if (text.size() != std::string_view("+07:00").size() || (text[0] != '+' && text[0] != '-') ||
        text[3] != ':') {
        return std::nullopt;
    }
    const auto hours = Parse<int>(text.substr(1, 2));
    const auto minutes = Parse<int>(text.substr(4, 2));
    if (!hours || !minutes || *hours < 0 || *hours > kLatestHours || *minutes < 0 ||
        *minutes >= kMinutesPerHour) {
        return std::nullopt;
    }
    // The sign covers the minutes too: -03:30 is -(3 * 60 + 30) = -210 minutes. The second factor
    // of 60 makes seconds of them, -12600.
    const int total = (*hours * kMinutesPerHour + *minutes) * (text[0] == '-' ? -1 : 1);
    return TimeSpan{total * kMinutesPerHour * TimeSpan::kTicksPerSecond};
}
