#pragma once

#include <optional>
#include <string_view>

#include "engine/base/color.h"

/// Titles and buttons are black italic, numbers are black, sentences are bold.
enum class Font { Title, Number, Body, BodyItalic };

bool ParseText(std::string_view text, Font& value);

/// How a text is set and painted. Sizes are design pixels.
struct TextStyle {
    Font font = Font::Body;
    float size = 22;
    /// How far the text may shrink to fit its box; if not set, to half its size, but not below 12.
    std::optional<float> minSize;
    float lineSpacing = 1.2f;
    bool upper = false;
    bool wrap = false;
    /// Off for names that come from outside.
    bool markup = true;

    /// Letters fade from the text's colour at the top to this at the baseline.
    std::optional<Color> gradient;
    /// The outline is repeated a little lower as a shadow. Its width is in ems; 0 for none.
    float outline = 0;
    Color outlineColor = Colors::kInk;
};
