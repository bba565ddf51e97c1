/*
 * Turns asset names into paths and reads or lists the files behind them. Path puts each name below
 * a root folder that is found once, and Exists, Read and List all go through it. They differ on
 * failure: Read throws, while a missing folder gives List nothing to return.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace {
const fs::path& Root() {
    static const fs::path root = [] {
        // Follows the link to the running program, so the result does not depend on the working
        // directory.
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path installed = programFolder.parent_path() / "share" / "kiforge";
        // Assets beside the program win over installed ones. If neither is there, the program's
        // folder is used, and the trouble shows when a file is read.
        const bool isBuildTree = fs::exists(programFolder / "assets") || !fs::exists(installed);
        return isBuildTree ? programFolder : installed;
    }();
    return root;
}
}  // namespace

AssetError::AssetError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, problem)
                                  : fmt::format("{}: {}", file, problem)) {}

std::string Assets::Path(std::string_view name) {
    return name.starts_with("generated/") ? Root() / name : Root() / "assets" / name;
}

bool Assets::Exists(std::string_view name) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return fs::exists(Path(name), ignored);
}

std::string Assets::Read(std::string_view name) {
    std::ifstream file(Path(name), std::ios::binary);
    if (!file) throw AssetError(name, 0, "the file is missing or unreadable");
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names;
    const std::string base = Path(folder);
    std::error_code missingFolder;
    // With the error code, a missing folder yields an empty walk rather than an exception.
    for (const auto& entry : fs::recursive_directory_iterator(base, missingFolder)) {
        const std::string& path = entry.path().native();
        if (entry.is_regular_file() && path.ends_with(ending)) {
            // Swaps the full base path for the folder's name, so that each result can go straight
            // to Read.
            names.push_back(std::string(folder) + path.substr(base.size()));
        }
    }
    // Folders are walked in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

int Assets::LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}
