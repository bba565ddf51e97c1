/*
 * Tests the parsing of marked-up text, the choice of a face for each character, the breaking and
 * shrinking of lines, and the replacing of a number inside a text. Two helpers write spans and set
 * lines as short strings, so that a whole result can be compared at once. No world or screen is
 * needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/type/fonts.h"
#include "engine/ui/type/markup.h"
#include "engine/ui/type/number_in_text.h"
#include "engine/ui/type/paragraph.h"

namespace {

/// Each span as its text, then R for red, its size and / for italics.
std::string Spans(std::string_view markup) {
    std::string all;
    for (const TextSpan& span : ParseMarkup(markup)) {
        all += "[" + span.text + span.icon + (span.color == Colors::kRed ? "R" : "") +
               (span.size ? std::to_string(ToInt(*span.size)) : "") + (span.italic ? "/" : "") +
               "]";
    }
    return all;
}

/// The text as set in a box, with | between its lines.
std::string Lines(std::string_view text, const TextStyle& style, Vec2 box) {
    Paragraph paragraph(text, style);
    paragraph.Fit(box, 0);
    std::string lines;
    // Needs at least one piece, so the text must not be empty.
    float baseline = paragraph.Pieces().front().pen.y;
    for (const Paragraph::Piece& piece : paragraph.Pieces()) {
        // The exchange stores this piece's baseline while comparing it with the last one; a change
        // means a new line.
        const bool isNewLine = std::exchange(baseline, piece.pen.y) != piece.pen.y;
        lines += (isNewLine ? "|" : piece.spaceBefore > 0 ? " " : "") + piece.text;
    }
    return lines;
}

TEST(Type, EveryLetterOfTheJapaneseTextsHasAFaceThatDrawsIt) {
    for (const Font font : {Font::Body, Font::Title}) {
        for (const char32_t character : U"Aá秒。％") {
            // The loop runs over the literal as an array and so also meets its closing zero, which
            // no face has to draw.
            if (character != 0)
                EXPECT_TRUE(Typeface::For(font, character).Has(character))
                    << static_cast<unsigned>(character);
        }
    }
}

TEST(Type, MarkupNestsAndLeavesWhatIsNoTag) {
    // Closing an inner tag brings back the outer value, so `d` is red again without the size.
    // Closing tags with no partner vanish, while an unknown colour, a bad size or an unfinished
    // tag stays as plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color='red'>b<size=26>c</size>d</color>e", "[a][bR][cR26][dR][e]"},
        {"<color=red><color=\"#00FF00\">a</color>b", "[a][bR]"},
        {"<i>a</i></i></color>b<icon=coin>", "[a/][b][coin]"},
        {"1 < 2 <color=nope> <size=x> <i", "[1 < 2 <color=nope> <size=x> <i]"},
    };
    for (const auto& [markup, spans] : cases) EXPECT_EQ(Spans(markup), spans);
}

TEST(Type, LinesBreakWhereTheLanguageAllows) {
    const TextStyle wrap{.size = 20, .wrap = true};
    EXPECT_EQ(Lines("one two three\nfour", wrap, {90, 500}), "one two|three|four");
    // The tag splits the word into two pieces, but a line may not break there: `tw` moves down
    // together with `ooo`.
    EXPECT_EQ(Lines("one tw<i>ooo</i>", wrap, {70, 500}), "one|twooo");
    // Four characters of size 20 fit into 82. The full stop may not begin a line, so the character
    // before it moves down too and the second line holds only three.
    EXPECT_EQ(Lines("あいうえおかきく。け", wrap, {82, 500}), "あいうえ|おかき|く。け");
    EXPECT_EQ(Lines("<i>tiếng</i>", {.upper = true}, {500, 50}), "TIẾNG");
    EXPECT_EQ(Lines("<i>name", {.markup = false}, {500, 50}), "<i>name");
}

TEST(Type, ALineShrinksBeforeItWraps) {
    Paragraph paragraph("Claim your reward", {.size = 32});
    const Vec2 natural = paragraph.Measure(1000);
    paragraph.Fit(natural, 0);
    EXPECT_EQ(paragraph.Shrink(), 1);
    // At 0.7 of its natural width the text shrinks and stays on one line. At 0.4 shrinking is not
    // enough, so it wraps as well.
    paragraph.Fit({natural.x * 0.7f, 100}, 0);
    EXPECT_EQ(paragraph.LineCount(), 1);
    EXPECT_LE(paragraph.Size().x, natural.x * 0.7f + 1);
    paragraph.Fit({natural.x * 0.4f, 100}, 0);
    EXPECT_TRUE(paragraph.Fits());
    EXPECT_GT(paragraph.LineCount(), 1);
}

TEST(Type, ARunningNumberKeepsItsSurroundings) {
    const std::string_view text = "<size=26>+12.480 gems.";
    // Skips the 26 inside the tag and reads the dot as a thousands separator. Replace groups the
    // new number the same way and keeps the sign, the tag and the final full stop.
    EXPECT_EQ(NumberInText::Find(text)->value, 12480);
    EXPECT_EQ(NumberInText::Find(text)->Replace(text, 1005), "<size=26>+1.005 gems.");
    EXPECT_FALSE(NumberInText::Find("<size=26"));
}

}  // namespace
