#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Finds what the rasteriser would skip or misread without a word. Each problem is one line,
/// "file:line: what is wrong".
std::vector<std::string> LintSvg(std::string_view file, std::string_view text);
