#include "engine/ui/type/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"

namespace {

/// Large enough that rounding a width to whole pixels does not show.
constexpr int kMeasuringSize = 256;
constexpr std::size_t kMostOpenSizes = 96;
constexpr std::size_t kMostRememberedWidths = 8192;

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using OpenFont = std::unique_ptr<TTF_Font, FontCloser>;

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

struct Typeface::Data {
    std::string file;
    bool isBold = false;
    std::string bytes;
    OpenFont measuring;
    /// By size and outline: changing either on an open font would throw its glyphs away.
    std::map<std::pair<int, int>, OpenFont> sizes;
    std::unordered_map<std::string, float> widths;

    OpenFont Open(int pixelSize, int outline) {
        if (!TTF_WasInit()) TTF_Init();
        if (bytes.empty()) bytes = Assets::Read("generated/fonts/" + file);
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        OpenFont font(TTF_OpenFontRW(source, SDL_TRUE, pixelSize));
        if (!font) throw std::runtime_error(fmt::format("fonts/{}: {}", file, TTF_GetError()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        if (isBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
        TTF_SetFontOutline(font.get(), outline);
        return font;
    }

    TTF_Font* Measuring() {
        if (!measuring) measuring = Open(kMeasuringSize, 0);
        return measuring.get();
    }
};

Typeface::Typeface(std::string_view file, bool isBold) : data(std::make_shared<Data>()) {
    data->file = file;
    data->isBold = isBold;
}

Typeface& Typeface::For(Font font, char32_t character) {
    static std::array latin{Typeface("Roboto-BlackItalic.ttf"), Typeface("Roboto-Black.ttf"),
                            Typeface("Roboto-Bold.ttf"), Typeface("Roboto-BoldItalic.ttf")};
    static Typeface heavyJapanese("Mplus1-ExtraBold.otf");
    static Typeface japanese("Mplus1-Bold.otf");
    // Drawn bold, to stand beside M+'s bold letters.
    static Typeface fullWidth("VL-PGothic-Regular.ttf", true);

    Typeface& first = latin.at(static_cast<std::size_t>(font));
    if (character < 0x80 || first.Has(character)) return first;
    Typeface& second = font == Font::Title || font == Font::Number ? heavyJapanese : japanese;
    return second.Has(character) || !fullWidth.Has(character) ? second : fullWidth;
}

bool Typeface::Has(char32_t character) {
    return TTF_GlyphIsProvided32(data->Measuring(), character) != 0;
}

float Typeface::Width(std::string_view utf8) {
    if (data->widths.size() > kMostRememberedWidths) data->widths.clear();
    auto [entry, isNew] = data->widths.try_emplace(std::string(utf8));
    if (isNew) {
        // The library measures ink, in which italics overhang. Bars on both sides turn that into
        // the distance that the pen moves.
        int framed = 0;
        int frame = 0;
        TTF_SizeUTF8(data->Measuring(), fmt::format("|{}|", utf8).c_str(), &framed, nullptr);
        TTF_SizeUTF8(data->Measuring(), "||", &frame, nullptr);
        entry->second = static_cast<float>(framed - frame) / kMeasuringSize;
    }
    return entry->second;
}

Typeface::Mask Typeface::Render(std::string_view utf8, int pixelSize, int outline) {
    if (data->sizes.size() > kMostOpenSizes) data->sizes.clear();
    OpenFont& font = data->sizes[{pixelSize, outline}];
    if (!font) font = data->Open(pixelSize, outline);

    // The library moves letters that would stick out. Stacked accents lower the baseline, and a
    // leading space keeps an italic's tail from pushing the word to the right.
    int rise = TTF_FontAscent(font.get());
    for (char32_t character : Utf8::Decode(utf8)) {
        int top = 0;
        TTF_GlyphMetrics32(font.get(), character, nullptr, nullptr, nullptr, &top, nullptr);
        rise = std::max(rise, top);
    }
    const int space = static_cast<int>(Width(" ") * static_cast<float>(pixelSize));
    const SDL_Color white{255, 255, 255, 255};
    Surface surface(TTF_RenderUTF8_Blended(font.get(), fmt::format(" {}", utf8).c_str(), white));
    return {std::move(surface), space + outline, rise - outline};
}
