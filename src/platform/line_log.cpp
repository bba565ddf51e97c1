/*
 * Opens and closes the file on each call, so nothing is kept in between.
 */
#include "platform/line_log.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr std::uintmax_t kMaxBytes = 1 << 20;

}  // namespace

void AppendCappedLine(const std::string& path, std::string_view line) {
    if (line.size() >= kMaxBytes) return;
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    // The newline takes the last byte: 1048575 bytes without it still fit, and one more has the
    // file renamed first.
    if (!missing && size + line.size() >= kMaxBytes) {
        std::filesystem::rename(path, path + ".old", missing);
    }
    std::ofstream(path, std::ios::app) << line << '\n';
}
