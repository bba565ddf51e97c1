#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/parse.h"
#include "engine/draw/painter.h"

/// The colours that an effect or an arena lends to all below it.
enum class Tone { Deep, Bright, Pale, Top, Upper, Lower, Horizon };

struct Tones {
    Color& operator[](Tone tone) { return colors.at(static_cast<std::size_t>(tone)); }
    Color operator[](Tone tone) const { return colors.at(static_cast<std::size_t>(tone)); }
    /// For art with placeholders: main is deep, glow is bright, and the sky is the sky.
    Palette ToPalette() const;
    bool operator==(const Tones&) const = default;

    /// Ki blue under a dusk sky.
    std::array<Color, 7> colors{Color::Hex(0x1F6BFF), Color::Hex(0x3DE8FF), Color::Hex(0xC5F8FF),
                                Color::Hex(0x251466), Color::Hex(0x8A2E9A), Color::Hex(0xFF6470),
                                Color::Hex(0xFFD88A)};
};

/// The rich colour that belongs around a bright one: blue for cyan, red for yellow.
Color DeepOf(Color bright);

/// One layer of paint. Energy is the same white shape in several coats, from wide to narrow.
/// Written `[+]colour[*size][@alpha]`, where `+` adds light and the colour may name a tone.
struct Coat {
    Color In(const Tones& tones) const { return tone ? tones[*tone] * color : color; }

    std::optional<Tone> tone;
    Color color;
    float size = 1;
    Blend blend = Blend::Normal;
};

bool ParseText(std::string_view text, Coat& value);
template <>
inline constexpr bool kParsedFromTextAlone<Coat> = true;
