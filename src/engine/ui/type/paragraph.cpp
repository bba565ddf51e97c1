/*
 * Lays out text in two stages. The constructor cuts it into pieces of one face and look, each of
 * which knows the space, break or newlines before it. Measure and Fit then let Break gather the
 * pieces into lines for a given width, and Fit also shrinks the text towards its box and sets the
 * pens. Widths and lines stay unshrunk throughout; `shrink` is applied to the results.
 */
#include "engine/ui/type/paragraph.h"

#include <algorithm>
#include <limits>

#include "engine/base/strings.h"
#include "engine/ui/type/markup.h"

namespace {

// Lets unwrapped text go through Break too, where only its newlines then end a line.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSmallestSize = 12;
constexpr float kShrinkStep = 0.95f;
/// Forgives the rounding between measuring a text and fitting it into that very size.
constexpr float kSlack = 0.5f;

/// Japanese may break between any two characters, except around its punctuation and small kana.
bool IsJapanese(char32_t character) {
    // Runs from the CJK punctuation to the full-width forms, so kana, kanji and Hangul all lie in
    // it.
    return character >= 0x3000 && character <= 0xFFEF;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst =
        U"、。，．・：；？！ー」』）】々ぁぃぅぇぉっゃゅょァィゥェォッャュョ…!?,.:;)%";
    constexpr std::u32string_view kNeverLast = U"「『（【(";
    // One such side is enough, so a line may break between a Latin letter and a kanji, but not
    // here between two Latin letters.
    return (IsJapanese(before) || IsJapanese(after)) &&
           kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

}  // namespace

// The pieces from `begin` up to, but without, `end`. `width` leaves out the space before the first
// of them, and `size` is the largest, which sets the line's height.
struct Paragraph::Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float size = 0;
};

Paragraph::Paragraph(std::string_view text, const TextStyle& textStyle) : style(textStyle) {
    const std::vector<TextSpan> spans =
        style.markup ? ParseMarkup(text) : std::vector<TextSpan>{{.text = std::string(text)}};
    // Gathers what stands before the next piece. Like `previous` it outlives the span, so a change
    // of colour inside a word starts a piece but gives no place to break.
    Piece next;
    char32_t previous = 0;
    for (const TextSpan& span : spans) {
        const Font italic = style.font == Font::Number || style.font == Font::Title
                                ? Font::Title
                                : Font::BodyItalic;
        const Font font = span.italic ? italic : style.font;
        const float spanSize = span.size.value_or(style.size);
        auto startPiece = [&](Typeface* face) {
            next.face = face;
            next.color = span.color;
            next.size = spanSize;
            pieces.push_back(std::exchange(next, {}));
        };
        if (!span.icon.empty()) {
            next.icon = span.icon;
            startPiece(nullptr);
        }
        bool inWord = false;
        for (char32_t character :
             Utf8::Decode(style.upper ? Utf8::ToUpper(span.text) : span.text)) {
            if (character == U'\n') {
                // Starting afresh drops the spaces before the newline.
                next = {.newLinesBefore = next.newLinesBefore + 1};
            } else if (character <= U' ') {
                next.spaceBefore += Typeface::For(font, U' ').Width(" ") * spanSize;
                next.mayBreakBefore = true;
            } else {
                Typeface& face = Typeface::For(font, character);
                if (MayBreakBetween(previous, character)) next.mayBreakBefore = true;
                // In 東京、 a line may break after 東, so 京 starts a piece, while 、 joins it if the
                // face is the same. `inWord` is tested first, as `pieces` may still be empty.
                if (!inWord || next.mayBreakBefore || pieces.back().face != &face)
                    startPiece(&face);
                pieces.back().text += Utf8::Encode({&character, 1});
                if (character >= 0x80 && !face.Has(character))
                    missing += Utf8::Encode({&character, 1});
            }
            inWord = character > U' ';
            previous = character;
        }
    }
    // Left until the texts are complete, since a word need not be as wide as its letters one by
    // one.
    for (Piece& piece : pieces) {
        piece.width = piece.size * (piece.face ? piece.face->Width(piece.text) : kInlineIconSize);
    }
}

std::vector<Paragraph::Line> Paragraph::Break(float maxWidth) const {
    std::vector<Line> lines;
    for (std::size_t begin = 0, end = 0; begin < pieces.size(); begin = end) {
        // Pieces with no break between them move together.
        const Piece& first = pieces[begin];
        float width = first.width;
        float largest = first.size;
        for (end = begin + 1; end < pieces.size(); ++end) {
            if (pieces[end].mayBreakBefore || pieces[end].newLinesBefore > 0) break;
            width += pieces[end].width;
            largest = std::max(largest, pieces[end].size);
        }
        const Line empty{.begin = begin, .end = begin, .size = first.size};
        if (lines.empty()) lines.push_back(empty);
        // Two newlines leave one blank line, as high as the piece after them asks for.
        lines.insert(lines.end(), static_cast<std::size_t>(first.newLinesBefore), empty);
        if (lines.back().width > 0) {
            // With a limit of 100, a line at 60 and a space of 5, a group of 30 fits at 95, while
            // one of 40 opens a new line and loses its space. A group wider than the limit is not
            // split but sticks out.
            const bool hasRoom = lines.back().width + first.spaceBefore + width <= maxWidth;
            if (hasRoom) width += first.spaceBefore;
            if (!hasRoom) lines.push_back(empty);
        }
        Line& line = lines.back();
        line = {line.begin, end, line.width + width, std::max(line.size, largest)};
    }
    return lines;
}

Vec2 Paragraph::Extent(const std::vector<Line>& lines) const {
    Vec2 extent{};
    for (const Line& line : lines) {
        extent = {std::max(extent.x, line.width), extent.y + line.size * style.lineSpacing};
    }
    return extent;
}

Vec2 Paragraph::Measure(float maxWidth) const {
    // An empty text is still one line high.
    if (pieces.empty()) return {0, style.size * style.lineSpacing};
    const Vec2 extent = Extent(Break(style.wrap ? maxWidth + kSlack : kUnlimited));
    // Keeps the slack out of the result. A word too wide for the limit is reported as `maxWidth`
    // too.
    return {std::min(extent.x, maxWidth), extent.y};
}

void Paragraph::Fit(Vec2 box, float align) {
    // Text that should not wrap does so only if it is too large even at its smallest size. The
    // second try replaces the first one's layout, and the pens are set even if neither fits.
    fits = TryFit(box, align, style.wrap) || (!style.wrap && TryFit(box, align, true));
}

bool Paragraph::TryFit(Vec2 box, float align, bool wrap) {
    box += kSlack;
    // A factor, not a size. Without a `minSize`, a style of 30 may go down to max(12, 15) / 30 =
    // 0.5, and one of 10 does not shrink at all.
    const float smallest =
        std::min(1.f, style.minSize.value_or(std::max(kSmallestSize, style.size / 2)) / style.size);
    std::vector<Line> lines;
    bool inside = false;
    // Held at `smallest`, so that the last try has exactly that size and the loop ends.
    for (shrink = 1;; shrink = std::max(smallest, shrink * kShrinkStep)) {
        // Break works unshrunk, so the box is widened instead: 200 at a shrink of 0.5 takes 400.
        lines = Break(wrap ? box.x / shrink : kUnlimited);
        size = Extent(lines) * shrink;
        // The leading above the first line and below the last may stick out.
        const float leading = (style.lineSpacing - 1) * style.size * shrink;
        inside = size.x <= box.x && size.y - leading <= box.y;
        if (inside || shrink <= smallest) break;
    }

    float top = 0;
    for (const Line& line : lines) {
        // Capitals are centred in their line, so that a label sits in the middle of its button.
        const float baseline = top + line.size * (style.lineSpacing + kCapHeight) / 2;
        // 0 is left, 0.5 centred and 1 right, within the widest line and not within the box.
        float x = (size.x / shrink - line.width) * align;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Left out before a line's first piece, just as Break leaves it out of `width`.
            if (i > line.begin) x += pieces[i].spaceBefore;
            pieces[i].pen = Vec2{x, baseline} * shrink;
            x += pieces[i].width;
        }
        top += line.size * style.lineSpacing;
    }
    lineCount = static_cast<int>(lines.size());
    return inside;
}
