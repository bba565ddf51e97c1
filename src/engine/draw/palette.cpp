/*
 * Recolours SVG text by swapping fixed placeholder colours for those of a palette. The named
 * setters all go through Swap, which keeps a sorted list with one entry per placeholder. ApplyTo
 * writes the colours into a copy of the text, and UsedBy cuts the palette down to the placeholders
 * that a picture contains.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/draw/art.h"

namespace {

constexpr std::size_t kHexDigits = 6;

std::uint32_t Pack(Color color) {
    // Clamped so that no channel spills into the next; alpha is left out.
    const auto byte = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Color Toward(Color from, Color to, float share) {
    // Keeps the alpha of `from`, so only the colour shifts.
    to.a = from.a;
    return Lerp(from, to, share);
}

/// Calls `visit` with the offset and the value of the digits of every "#RRGGBB".
void ForEachColour(std::string_view svg, const auto& visit) {
    // All six digits must lie within the text, so a short "#FFF" at its end is passed over.
    for (auto at = svg.find('#'); at != svg.npos && at + kHexDigits < svg.size();
         at = svg.find('#', at + 1)) {
        const char* digits = svg.data() + at + 1;
        const char* end = digits + kHexDigits;
        std::uint32_t found = 0;
        // Parsing stops at the first character that is no hex digit, so reaching `end` means that
        // all six were.
        if (std::from_chars(digits, end, found, 16).ptr == end) visit(at + 1, found);
    }
}

}  // namespace

Color LightOf(Color color) {
    return Toward(color, Color::Hex(0xFFFBE6), 0.45f);
}
Color ShadeOf(Color color) {
    return Toward(color, Color::Hex(0x24104F), 0.42f);
}

Palette Palette::Fighter(Color main, Color trim, Color accent, Color glow) {
    return Palette().Main(main).Trim(trim).Accent(accent).Glow(glow);
}

Palette& Palette::Main(Color color) {
    return Swap(0x80D0C8, LightOf(color)).Swap(0x20A0A0, color).Swap(0x185870, ShadeOf(color));
}

Palette& Palette::Trim(Color color) {
    return Swap(0xF0E090, LightOf(color)).Swap(0xE0B030, color).Swap(0x906818, ShadeOf(color));
}

Palette& Palette::Accent(Color color) {
    return Swap(0xF8A880, LightOf(color)).Swap(0xF06030, color).Swap(0x983038, ShadeOf(color));
}

Palette& Palette::Glow(Color color) {
    return Swap(0x30F0F0, color);
}

Palette& Palette::Sky(Color top, Color upper, Color lower, Color horizon) {
    return Swap(0x201860, top).Swap(0x803090, upper).Swap(0xF06070, lower).Swap(0xFFD090, horizon);
}

Palette& Palette::Swap(std::uint32_t placeholder, Color color) {
    // Kept sorted, so that equal palettes compare equal however they were put together.
    auto at = std::lower_bound(swaps.begin(), swaps.end(), std::pair{placeholder, 0U});
    if (at == swaps.end() || at->first != placeholder) at = swaps.insert(at, {placeholder, 0U});
    at->second = Pack(color);
    return *this;
}

std::string Palette::ApplyTo(std::string_view svg) const {
    std::string result(svg);
    // Searches the untouched original, so a new colour that happens to equal another placeholder
    // is not swapped again. Six digits replace six, which keeps the offsets true.
    ForEachColour(svg, [&](std::size_t at, std::uint32_t found) {
        for (const auto& [placeholder, color] : swaps) {
            if (placeholder == found) fmt::format_to(result.data() + at, "{:06X}", color);
        }
    });
    return result;
}

// Palettes that differ only in colours the picture lacks come out the same.
Palette Palette::UsedBy(std::string_view svg) const {
    Palette used;
    if (swaps.empty()) return used;
    ForEachColour(svg, [&](std::size_t, std::uint32_t found) {
        for (const auto& [placeholder, color] : swaps) {
            if (placeholder == found) used.Swap(placeholder, Color::Hex(color));
        }
    });
    return used;
}
