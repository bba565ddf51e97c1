#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/draw/art.h"

struct SDL_Surface;

/// A picture file as it was read, shared by all its recolourings.
struct PictureFile {
    std::string name;
    /// The bytes of a bitmap, or the text of an SVG with its root turned into a group.
    std::string data;
    bool isBitmap = false;
    Rect bounds{};
    /// Strokes keep their shape only when both axes are rasterised alike.
    bool hasStrokes = false;
    /// Soft art gains nothing from more pixels and says so with `data-pixels` on its root.
    int maxPixels = 4096;
};

/// What an Art points at. Pictures are interned and last as long as the process; only their
/// textures come and go.
struct Picture {
    enum class Finish { Plain, Silhouette, Grey };
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    /// R, G, B, A bytes with straight alpha.
    Surface Rasterise(int width, int height) const;

    auto operator<=>(const Picture&) const = default;

    const PictureFile* file = nullptr;
    Palette palette;
    Finish finish = Finish::Plain;
};
