#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/parse.h"

/// Art and rigs are measured in art units: this many make one world unit, and in a screen one of
/// them is a design pixel.
inline constexpr float kArtUnitsPerWorldUnit = 100.f;

/// The colours put in for the placeholders of an SVG file. Each role also fills its light and its
/// shade; a role that is not set keeps the colour written in the file.
class Palette {
public:
    static Palette Fighter(Color main, Color trim, Color accent, Color glow);

    Palette& Main(Color color);
    Palette& Trim(Color color);
    Palette& Accent(Color color);
    Palette& Glow(Color color);
    /// An arena's four colours, from the top of the sky to the horizon.
    Palette& Sky(Color top, Color upper, Color lower, Color horizon);
    /// Replaces one exact colour, given as 0xRRGGBB.
    Palette& Swap(std::uint32_t placeholder, Color color);

    /// `svg` with every placeholder replaced, in one pass.
    std::string ApplyTo(std::string_view svg) const;

    /// Only the swaps that would change `svg`.
    Palette UsedBy(std::string_view svg) const;

    auto operator<=>(const Palette&) const = default;

private:
    std::vector<std::pair<std::uint32_t, std::uint32_t>> swaps;
};

/// The lit and the shaded side of a colour, as all the game's art has them.
Color LightOf(Color color);
Color ShadeOf(Color color);

struct Picture;

/// A handle to a picture, as cheap to copy as a pointer. Nothing is rasterised until a Painter
/// draws it, and then at the size it covers. Making a handle is a look-up: keep it.
class Art {
public:
    /// No picture: draws nothing.
    Art() = default;
    /// "icons/coin" is assets/art/icons/coin.svg; a name ending in ".png" lies under generated/.
    /// An empty name gives no picture; a missing file throws.
    explicit Art(std::string_view name, const Palette& palette = {});
    /// A PNG or JPEG from outside. Gives no picture if the bytes cannot be read.
    static Art FromBytes(std::string_view bytes);
    static bool Exists(std::string_view name);

    Art With(const Palette& palette) const;
    /// The same shape in plain white, to be tinted.
    Art Silhouette() const;
    /// The same picture without its colours, for what is locked or disabled.
    Art Grey() const;

    /// The SVG's view box, y down, with the pivot at (0, 0). A bitmap's is its size in pixels.
    Rect Bounds() const;
    const std::string& Name() const;

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Art&) const = default;

private:
    friend class ArtCache;
    explicit Art(const Picture* source) : picture(source) {}

    const Picture* picture = nullptr;
};

/// Lets an attribute name a picture.
bool ParseText(std::string_view text, Art& value);
/// A name comes to the same picture all along, since files and pictures once read are kept.
template <>
inline constexpr bool kParsedFromTextAlone<Art> = true;
