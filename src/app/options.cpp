/*
 * Builds an Options value from the environment and the command line. Parse first fills in the
 * usual save folder and settings file, then binds the parser to the same fields, so a named option
 * replaces its default. Wrong input leaves as std::invalid_argument, which main turns into the
 * exit code for bad usage.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <glm/common.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/application.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

constexpr const char* kKeys =
    "Keys: arrows or WASD move, J melee, K quick shot, U and I powers, L teleport, H charge,\n"
    "Space block, O special form, Escape pause, F11 full screen. The mouse is a finger.";

fs::path UserFolder(const char* variable, const char* underHome) {
    // A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/kiforge;
    // without it, HOME=/home/me gives /home/me/.local/share/kiforge.
    if (const char* set = std::getenv(variable); set && *set) return fs::path(set) / "kiforge";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "kiforge";
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
    Options options;
    options.saveFolder = UserFolder("XDG_DATA_HOME", ".local/share");
    const fs::path usualSettings = UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
    // With the error code, a path that cannot be examined counts as missing instead of throwing.
    if (std::error_code ignored; fs::exists(usualSettings, ignored)) {
        options.settingsFile = usualSettings;
    }

    CLI::App app{"Kiforge, a stick-figure fighting game.", "kiforge"};
    app.footer(kKeys);
    app.set_version_flag("--version", std::string("Kiforge ") + Application::kVersion);
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "The window's size")
        ->option_text("WxH");
    app.add_option("--save", options.saveFolder, "Keep the save here")->option_text("DIR");
    app.add_option("--settings", options.settingsFile, "Read these settings")->option_text("FILE");
    app.add_flag("--dev-keys", options.devKeys, "Give the letters to the developer keys");
    app.add_flag("--verbose", options.verbose, "Print the debug log");
    app.add_option("link", options.link, "A deep link to open the game with");

    // Success derives from ParseError, so it has to be caught first. ParseSize throws neither, and
    // its message passes through unchanged.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        app.exit(answer);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(std::string(error.what()) + " (see --help)");
    }
    return options;
}

glm::ivec2 ParseSize(const std::string& text) {
    std::istringstream input(text);
    glm::ivec2 size{};
    char by = 0;
    // Reading the last number must reach the end of the text: "1280x720p" leaves a letter behind
    // and is refused.
    const bool read = input >> size.x >> by >> size.y && by == 'x' && input.eof();
    // Clamping changes a size with either side out of range: 100x720 becomes 200x720, differs, and
    // is refused.
    if (!read || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw std::invalid_argument("--size must look like 1280x720, not \"" + text + '"');
    }
    return size;
}
