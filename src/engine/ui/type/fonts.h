#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/text_style.h"

struct SDL_Surface;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// One font file. Measures are in ems, so they hold at every size and need no window.
class Typeface {
public:
    /// The face of `font` that has `character`: Roboto, or else the Japanese fallback, or else the
    /// face that has the full-width signs.
    static Typeface& For(Font font, char32_t character);

    bool Has(char32_t character);
    float Width(std::string_view utf8);

    /// White letters, or only the `outline` around them, and where in them the pen starts.
    struct Mask {
        Surface surface;
        int left = 0;
        int baseline = 0;
    };
    Mask Render(std::string_view utf8, int pixelSize, int outline);

private:
    struct Data;
    explicit Typeface(std::string_view file, bool isBold = false);

    std::shared_ptr<Data> data;
};
