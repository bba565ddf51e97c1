#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

/// The command line of `kiforge`.
struct Options {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool devKeys = false;
    bool verbose = false;
    std::string saveFolder;
    /// Empty when none was named and the usual one does not exist.
    std::string settingsFile;
    std::string link;

    /// Gives nothing after answering `--help` or `--version`. Throws `std::invalid_argument`.
    static std::optional<Options> Parse(int argc, const char* const* argv);
};

/// Reads "1280x720". Throws `std::invalid_argument`.
glm::ivec2 ParseSize(const std::string& text);
