#pragma once

#include <string>
#include <string_view>

/// Appends one line to a file that never grows past a megabyte: a full file becomes `<path>.old`,
/// in place of the one before. A line that cannot be written is lost without a word.
void AppendCappedLine(const std::string& path, std::string_view line);
