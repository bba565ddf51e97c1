/*
 * Draws a text in stages, each reusing the one before. GetText resolves the key, CountedText puts
 * in the running number, ParagraphOf keeps the paragraph for that string, Typeset fits it to the
 * box, and Paint draws it from a texture of finished letters. One cache holds the later stages and
 * is replaced when the shown string changes. A language change only raises a shared revision,
 * which each text with a key compares with its own when it is next read.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/type/lettering.h"
#include "engine/ui/type/number_in_text.h"
#include "engine/ui/type/paragraph.h"

REGISTER_ELEMENT("text", Text);

namespace {

constexpr float kCountSteps = 30;
/// A text that is scaled up further than this is drawn from letters of twice the size.
constexpr float kSharpZoom = 1.3f;
constexpr Color kDisabledTint{0.82f, 0.8f, 0.9f, 1};

// Built on first use, so it is ready whichever static initialiser asks for it first.
Text::Translator& TheTranslator() {
    static Text::Translator translator;
    return translator;
}

std::optional<std::string>& TheMissingText() {
    static std::optional<std::string> missingText;
    return missingText;
}

// Only ever goes up from 0, so a `translatedAt` of -1 never matches it and forces a translation.
int languageRevision = 0;

}  // namespace

/// What was worked out for the text last shown.
struct Text::Cache {
    std::optional<std::string> source;
    Paragraph paragraph;
    // The width for which `measured` holds; empty until the first measuring.
    std::optional<float> measuredAt;
    Vec2 measured{};
    std::optional<Vec2> fittedTo;
    Lettering lettering;
    // Without its alpha, which Paint applies separately.
    Color paintedIn;
};

bool ParseText(std::string_view text, Text::Count& value) {
    return ParseKeyword(text, "never change show", value);
}

bool ParseText(std::string_view text, Font& value) {
    return ParseKeyword(text, "title number body italic", value);
}

Text::Text() = default;
Text::~Text() = default;

void Text::SetTranslator(Translator translator, std::optional<std::string> missingText) {
    TheTranslator() = std::move(translator);
    TheMissingText() = std::move(missingText);
    LanguageChanged();
}

void Text::LanguageChanged() {
    ++languageRevision;
}

void Text::Bind(Binder& layout) {
    Widget::Bind(layout);
    if (layout.Value("text", text)) text = ReplaceAll(text, "\\n", "\n");
    layout.Value("key", key);
    layout.Value("color", color);
    layout.Value("maxWidth", maxWidth);
    layout.Value("count", count);
    layout.Value("font", style.font);
    layout.Value("fontSize", style.size);
    layout.Value("minSize", style.minSize);
    layout.Value("lineSpacing", style.lineSpacing);
    layout.Value("upper", style.upper);
    layout.Value("wrap", style.wrap);
    layout.Value("markup", style.markup);
    layout.Value("gradient", style.gradient);
    layout.Value("outline", style.outline);
    layout.Value("outlineColor", style.outlineColor);
}

void Text::OnEnable() {
    if (count != Count::OnShow) return;
    countFrom = 0;
    countStart = Time::Frame();
}

// Without a cache, SetText starts no count, so a change made while the text is hidden appears at
// once.
void Text::OnDisable() {
    cache.reset();
    countStart.reset();
}

// The cache is looked up by its string alone, so a new style has to drop it.
void Text::SetStyle(const TextStyle& value) {
    style = value;
    cache.reset();
}

void Text::SetText(std::string_view value) {
    // Cleared even when the text stays the same, or the next change of language would overwrite
    // it.
    key.clear();
    if (value == text) return;
    // A number that nobody has seen yet is nothing to count from.
    if (count != Count::Never && cache) {
        // Read before `text` is replaced: a count that is interrupted goes on from the number in
        // view, not from its old end value.
        const std::optional<NumberInText> shown = NumberInText::Find(CountedText());
        countFrom = shown ? shown->value : 0;
        countStart = Time::Frame();
    }
    text = value;
}

void Text::SetKey(std::string_view textKey) {
    key = textKey;
    translatedAt = -1;
}

const std::string& Text::GetText() {
    if (!key.empty() && translatedAt != languageRevision) {
        translatedAt = languageRevision;
        // Without a translator every key counts as missing.
        const auto translation = TheTranslator() ? TheTranslator()(key) : std::nullopt;
        keyIsMissing = !translation;
        text = translation.value_or(TheMissingText().value_or(key));
    }
    return text;
}

std::string Text::MissingKey() {
    GetText();
    return keyIsMissing ? key : "";
}

// The distance left shrinks with the square of the remaining time, so the number starts fast and
// settles slowly. From 0 to 100, after 15 of 30 steps, 100 * 0.5 * 0.5 = 25 is left and 75 is
// shown.
std::string Text::CountedText() {
    const float progress =
        countStart ? static_cast<float>(Time::Frame() - *countStart) / kCountSteps : 1;
    const auto number = progress < 1 ? NumberInText::Find(GetText()) : std::nullopt;
    if (!number) return GetText();
    const double left = static_cast<double>(number->value - countFrom) * std::pow(1 - progress, 2);
    return number->Replace(text, number->value - ToInt<std::int64_t>(left));
}

// A different string frees the old paragraph, so a reference from an earlier call must not be kept
// across this one.
Paragraph& Text::ParagraphOf(const std::string& shown) {
    if (!cache || cache->source != shown) {
        cache = std::make_unique<Cache>(Cache{.source = shown, .paragraph = {shown, style}});
    }
    return cache->paragraph;
}

Vec2 Text::OwnSize(Vec2 room) {
    const float width = std::min(room.x, maxWidth.value_or(room.x)) - padding.Total().x;
    // A running number takes the room of its end value, so that its neighbours stand still.
    if (CountedText() != text) return Paragraph(text, style).Measure(width) + padding.Total();
    // `text` is up to date here because CountedText has just gone through GetText. The running
    // number above is measured in a temporary paragraph, which leaves the cache to the string
    // being drawn.
    const Paragraph& paragraph = ParagraphOf(text);
    if (cache->measuredAt != width) cache->measured = paragraph.Measure(width);
    cache->measuredAt = width;
    return cache->measured + padding.Total();
}

const Paragraph& Text::Typeset() {
    Paragraph& paragraph = ParagraphOf(CountedText());
    const Vec2 box = padding.Inside(Box()).Size();
    if (cache->fittedTo != box) {
        paragraph.Fit(box, align.at.x);
        cache->fittedTo = box;
        // The letters were drawn for the old fit, so Paint must make them again.
        cache->lettering = {};
    }
    return paragraph;
}

// Spare room is shared out by the alignment: 80 wide in a box of 200, aligned at 0.5, starts 60
// in.
Vec2 Text::Origin(const Paragraph& paragraph) const {
    const Rect box = padding.Inside(Box());
    return box.Min() + (box.Size() - paragraph.Size()) * align.at;
}

Rect Text::Letters() {
    const Paragraph& paragraph = Typeset();
    const Vec2 corner = Origin(paragraph);
    // Half of what a line's height has beyond its capitals; it comes off at the top and again at
    // the bottom.
    const float leading = style.size * paragraph.Shrink() * (style.lineSpacing - kCapHeight) / 2;
    return {corner.x, corner.y + leading, paragraph.Size().x, paragraph.Size().y - 2 * leading};
}

void Text::Paint(Painter& painter, bool grey) {
    if (GetText().empty() || color.a <= 0) return;
    const Paragraph& paragraph = Typeset();
    const Vec2 origin = Origin(paragraph);
    const Rect area{origin.x, origin.y, paragraph.Size().x, paragraph.Size().y};
    if (!painter.IsVisible(area.Grown(style.size))) return;

    // Letters are made at one of two scales only, so a zoom animation rebuilds them when it
    // crosses the threshold and not in every frame. At a plain scale of 2, a zoom to 2.4 keeps 2,
    // and one to 3 takes 4.
    const float plainScale = painter.Size().y / Canvas::Size().y;
    const float pixelScale =
        plainScale * (painter.PixelScale() > plainScale * kSharpZoom ? 2.f : 1.f);
    // The alpha is left to Fade below, so fading a text does not rebuild its letters.
    const Color paint = color.WithAlpha(1);
    Lettering& letters = cache->lettering;
    if (!letters.texture || letters.pixelScale != pixelScale || cache->paintedIn != paint) {
        letters = Lettering::Make(painter, paragraph, style, paint, pixelScale);
        cache->paintedIn = paint;
    }

    // Letters are sharpest on whole pixels.
    Affine toPixels = painter.CurrentTransform() * Affine::Translation(origin);
    // Only letters drawn at the scale they were made for are moved to whole pixels.
    if (std::abs(toPixels.x.x - pixelScale) < 1e-3f) toPixels.origin = glm::round(toPixels.origin);
    painter.SetTransform(toPixels);
    painter.Fade(color.a);
    painter.Draw(letters.texture, letters.area, grey ? kDisabledTint : Colors::kWhite);

    for (const Paragraph::Piece& piece : paragraph.Pieces()) {
        if (piece.icon.empty()) continue;
        const Art icon("icons/" + piece.icon);
        const float em = piece.size * paragraph.Shrink();
        const Vec2 natural = icon.Bounds().Size();
        const Vec2 centre = piece.pen + Vec2{kInlineIconSize, -kCapHeight} * em / 2.f;
        // The longer side becomes kInlineIconSize ems, and the other keeps its proportion.
        const float zoom = kInlineIconSize * em / std::max(natural.x, natural.y);
        painter.Draw(grey ? icon.Grey() : icon, Rect::Around(centre, natural * zoom));
    }
}
