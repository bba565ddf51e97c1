#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/ui/text_style.h"
#include "engine/ui/type/fonts.h"

/// A text broken into words and set in lines. It needs no window.
class Paragraph {
public:
    /// A word, a Japanese character or an icon: what is drawn in one go.
    struct Piece {
        std::string text;
        std::string icon;
        Typeface* face = nullptr;
        std::optional<Color> color;
        /// These three are before any shrinking.
        float size = 0;
        float width = 0;
        float spaceBefore = 0;
        int newLinesBefore = 0;
        bool mayBreakBefore = false;
        /// The start of its baseline from the paragraph's top left corner, as last set.
        Vec2 pen{};
    };

    Paragraph() = default;
    Paragraph(std::string_view text, const TextStyle& textStyle);

    /// The size that the text asks for when its lines may be `maxWidth` long.
    Vec2 Measure(float maxWidth) const;
    /// Sets the lines in `box`, as large as they fit. A single line that is too long even at the
    /// smallest size is wrapped after all. Lines lie between the left (0) and the right (1).
    void Fit(Vec2 box, float align);

    const std::vector<Piece>& Pieces() const { return pieces; }
    /// As last set.
    Vec2 Size() const { return size; }
    float Shrink() const { return shrink; }
    int LineCount() const { return lineCount; }
    bool Fits() const { return fits; }
    /// The characters that no font has.
    const std::string& MissingGlyphs() const { return missing; }

private:
    struct Line;

    std::vector<Line> Break(float maxWidth) const;
    Vec2 Extent(const std::vector<Line>& lines) const;
    bool TryFit(Vec2 box, float align, bool wrap);

    TextStyle style;
    std::vector<Piece> pieces;
    std::string missing;
    Vec2 size{};
    float shrink = 1;
    int lineCount = 0;
    bool fits = true;
};

/// The height of a capital letter, in ems.
inline constexpr float kCapHeight = 0.71f;
/// The side of an inline icon, in ems.
inline constexpr float kInlineIconSize = 1.2f;
