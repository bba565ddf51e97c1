/*
 * Draws a paragraph, whose pieces have their pens already, into one texture. Make renders the
 * words at their pixel sizes, creates a Sheet with a margin around the paragraph and stamps them
 * on it from back to front: shadow and outline, then letters. The masks from Typeface are white,
 * and the Sheet tints them as it copies them. Everything is in pixels until the end, when the area
 * goes back to the paragraph's units.
 */
#include "engine/ui/type/lettering.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

/// In ems.
constexpr float kShadowDrop = 0.08f;
constexpr float kOverhang = 0.3f;

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

// Clamped first, as a channel above 1 would wrap around in a byte.
Uint8 Byte(float channel) {
    return static_cast<Uint8>(Round(std::clamp(channel, 0.f, 1.f) * 255));
}

/// Paints words on a sheet, in pixels.
class Sheet {
public:
    Sheet(int width, int height, Color edge)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
        // Clear pixels take the colour of the letters' edge, or blending would darken it.
        SDL_FillRect(surface.get(), nullptr,
                     SDL_MapRGBA(surface->format, Byte(edge.r), Byte(edge.g), Byte(edge.b), 0));
    }

    void Stamp(const Typeface::Mask& mask, Vec2 pen, Color color) {
        if (mask.surface) StampRows(mask, pen, color, 0, mask.surface->h);
    }

    void StampFading(const Typeface::Mask& mask, Vec2 pen, Color top, Color foot, float height) {
        for (int row = 0; mask.surface && row < mask.surface->h; ++row) {
            // 0 at the top of the capitals and 1 at the baseline. With the baseline at row 40 and
            // a height of 28, row 12 is all `top`, row 26 is halfway and row 40 is all `foot`;
            // rows beyond these are clamped.
            const float down = 1 - static_cast<float>(mask.baseline - row) / height;
            StampRows(mask, pen, Lerp(top, foot, std::clamp(down, 0.f, 1.f)), row, 1);
        }
    }

    Texture Upload(Painter& painter) const {
        return painter.MakeTexture(surface->w, surface->h, surface->pixels, surface->pitch);
    }

private:
    void StampRows(const Typeface::Mask& mask, Vec2 pen, Color color, int first, int count) {
        // White times the colour is the colour itself. Its alpha is not used.
        SDL_SetSurfaceColorMod(mask.surface.get(), Byte(color.r), Byte(color.g), Byte(color.b));
        const SDL_Rect from{0, first, mask.surface->w, count};
        // Puts the mask's own pen start on `pen`; `first` moves a single row down to its place.
        SDL_Rect to{Round(pen.x) - mask.left, Round(pen.y) - mask.baseline + first, 0, 0};
        SDL_BlitSurface(mask.surface.get(), &from, surface.get(), &to);
    }

    Surface surface;
};

}  // namespace

Lettering Lettering::Make(Painter& painter, const Paragraph& paragraph, const TextStyle& style,
                          Color color, float pixelScale) {
    struct Word {
        const Paragraph::Piece* piece;
        float em;
        Typeface::Mask letters;
    };
    std::vector<Word> words;
    float largest = 0;
    for (const Paragraph::Piece& piece : paragraph.Pieces()) {
        // Icons have no face, so their place stays clear.
        if (!piece.face) continue;
        // Rounded down, so that no word grows into the space after it.
        const int em =
            std::max(1, static_cast<int>(piece.size * paragraph.Shrink() * pixelScale + 0.2f));
        words.push_back({&piece, static_cast<float>(em), piece.face->Render(piece.text, em, 0)});
        largest = std::max(largest, words.back().em);
    }

    // With a largest word of 32 pixels and an outline of 0.1 this is ceil(12.8) + 1 = 14 pixels on
    // each side. Being whole, it keeps the rounded pens on whole pixels.
    const float margin = std::ceil(largest * (kOverhang + style.outline)) + 1;
    const Vec2 pixels = glm::ceil(paragraph.Size() * pixelScale) + 2 * margin;
    Sheet sheet(Round(pixels.x), Round(pixels.y), style.outline > 0 ? style.outlineColor : color);
    auto penOf = [&](const Word& word) {
        return glm::round(word.piece->pen * pixelScale) + margin;
    };

    // Every outline goes down first, so that none covers a neighbouring letter.
    for (const Word& word : words) {
        if (style.outline <= 0) break;
        const Typeface::Mask outline = word.piece->face->Render(
            word.piece->text, Round(word.em), std::max(1, Round(word.em * style.outline)));
        // The shadow goes down first, then the outline in its place. The outline's mask is hollow,
        // so the letters are stamped with it to fill it.
        for (const float drop : {word.em * kShadowDrop, 0.f}) {
            sheet.Stamp(outline, penOf(word) + Vec2{0, drop}, style.outlineColor);
            sheet.Stamp(word.letters, penOf(word) + Vec2{0, drop}, style.outlineColor);
        }
    }
    for (const Word& word : words) {
        // A colour from the markup wins over the gradient.
        if (style.gradient && !word.piece->color) {
            sheet.StampFading(word.letters, penOf(word), color, *style.gradient,
                              word.em * kCapHeight);
        } else {
            sheet.Stamp(word.letters, penOf(word), word.piece->color.value_or(color));
        }
    }
    // The negative corner makes up for the margin: 14 pixels at a scale of 2 start the area at -7.
    const Vec2 size = pixels / pixelScale;
    return {sheet.Upload(painter),
            {-margin / pixelScale, -margin / pixelScale, size.x, size.y},
            pixelScale};
}
