#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

/// A stretch of text with one look, or one inline icon. What is not set is the widget's own.
struct TextSpan {
    std::string text;
    std::string icon;
    std::optional<Color> color;
    std::optional<float> size;
    bool italic = false;
};

/// Splits a text at its <color=..>, <size=..>, <i>, <b> and <icon=..> tags, which nest and whose
/// values may be quoted. Whatever is not such a tag stays as it was written.
std::vector<TextSpan> ParseMarkup(std::string_view text);
