/*
 * Turns names and bytes into shared pictures, and rasterises them on request. Load keeps each file
 * that was read, Intern keeps one Picture for each mix of file, palette and finish, and an Art
 * points to such a Picture. Nothing is taken out of these containers, and they do not move their
 * elements when they grow, so the pointers between them hold. Rasterise works from the kept bytes
 * and reads no file.
 */
#include "engine/draw/art.h"

#include <list>
#include <set>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/assets/assets.h"
#include "engine/base/parse.h"
#include "engine/draw/picture.h"

namespace {

using Surface = Picture::Surface;

bool IsBitmapName(std::string_view name) {
    return name.ends_with(".png");
}

std::string FileOf(std::string_view name) {
    if (!IsBitmapName(name)) return fmt::format("art/{}.svg", name);
    // Both "flags/a.png" and "generated/flags/a.png" lead to generated/flags/a.png.
    return name.starts_with("generated/") ? std::string(name) : fmt::format("generated/{}", name);
}

SDL_RWops* Stream(std::string_view bytes) {
    // The stream reads the bytes where they are, so they must outlive it.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Surface AsRgba(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset frees the surface it reads from. If it fails, the
        // result is null, as it is for a null `loaded`.
        surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

bool ReadBitmap(PictureFile& file) {
    const Surface surface(IMG_Load_RW(Stream(file.data), 1), SDL_FreeSurface);
    if (!surface) return false;
    file.isBitmap = true;
    file.bounds = {0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
    return true;
}

/// Takes a PNG's size from its header: decoding a few hundred flags to learn theirs kept a screen
/// 70 ms from opening. Only for the game's own files; bytes from elsewhere are decoded.
bool ReadOwnBitmap(PictureFile& file) {
    // The length is given because the text holds zero bytes, at the first of which it would
    // otherwise end.
    constexpr std::string_view kHeader{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    const std::string_view data = file.data;
    if (data.size() < kHeader.size() + 8 || !data.starts_with(kHeader)) return ReadBitmap(file);
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The highest byte comes first: 00 00 01 2C is 300. Without the cast, a byte from 0x80 up
        // could turn negative and spoil the higher bits.
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | std::uint8_t(data[i]);
        return static_cast<float>(value);
    };
    file.isBitmap = true;
    file.bounds = {0, 0, number(kHeader.size()), number(kHeader.size() + 4)};
    return !file.bounds.Empty();
}

bool ReadSvg(PictureFile& file) {
    const auto start = file.data.find("<svg");
    const auto end = file.data.find('>', start);
    // Also catches a missing "<svg": a search that starts at npos finds nothing.
    if (end == std::string::npos) return false;
    pugi::xml_document tag;
    // Only the root's opening tag is parsed, closed here by hand, so the cost does not grow with
    // the drawing.
    tag.load_string((file.data.substr(start, end - start) + "/>").c_str());
    const pugi::xml_node root = tag.document_element();
    const auto box = Parse<std::vector<float>>(root.attribute("viewBox").value());
    if (!box || box->size() != 4) return false;

    file.bounds = {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    // Without the attribute the limit stays at its default.
    file.maxPixels = root.attribute("data-pixels").as_int(file.maxPixels);
    file.hasStrokes = file.data.find("stroke=") != std::string::npos;
    // Kept as a group, so that what the root says about fills and strokes still holds.
    file.data.replace(0, start + std::string_view("<svg").size(), "<g");
    return !file.bounds.Empty();
}

const PictureFile& Load(std::string_view name) {
    static StringMap<PictureFile> files;
    if (const auto known = files.find(name); known != files.end()) return known->second;
    PictureFile file{.name = std::string(name), .data = Assets::Read(FileOf(name))};
    if (!(IsBitmapName(name) ? ReadOwnBitmap(file) : ReadSvg(file))) {
        // Thrown before anything is stored, so a bad file is read anew the next time it is asked
        // for.
        throw AssetError(FileOf(name), 0, "not a bitmap, nor an SVG with a viewBox");
    }
    // Pictures keep the address of this entry. It stays valid as the map grows, because rehashing
    // does not move elements.
    return files[std::string(name)] = std::move(file);
}

const Picture* Intern(const PictureFile& file, const Palette& palette, Picture::Finish finish) {
    static std::set<Picture> pictures;
    // Dropping the colours that cannot show lets all fighters share the textures of plain pieces.
    const bool isColoured = !file.isBitmap && finish != Picture::Finish::Silhouette;
    // If an equal picture is there already, insert gives that one. So the same look has one
    // address, which is what comparing two Arts relies on.
    return &*pictures.insert({&file, isColoured ? palette.UsedBy(file.data) : Palette(), finish})
                 .first;
}

/// Halves first, because one linear pass over a larger ratio would skip pixels.
Surface Shrunk(Surface surface, int width, int height) {
    // From 1000 to 200 pixels the widths are 500, 250 and 200. Enlarging takes one step, as max
    // picks the wanted size at once. A failed allocation leaves a null surface, which ends the
    // loop and is returned.
    while (surface && (surface->w != width || surface->h != height)) {
        Surface next(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, surface->w / 2),
                                                    std::max(height, surface->h / 2), 32,
                                                    SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
        if (next) SDL_SoftStretchLinear(surface.get(), nullptr, next.get(), nullptr);
        surface = std::move(next);
    }
    return surface;
}

void ApplyFinish(SDL_Surface& surface, Picture::Finish finish) {
    auto* pixel = static_cast<Uint8*>(surface.pixels);
    // Counts on four bytes per pixel in the order red, green, blue, alpha, which AsRgba and Shrunk
    // provide. Alpha is left alone, so the shape keeps its soft edges.
    for (const Uint8* end = pixel + std::ptrdiff_t{surface.pitch} * surface.h; pixel < end;
         pixel += 4) {
        if (finish == Picture::Finish::Silhouette) {
            pixel[0] = pixel[1] = pixel[2] = 255;
            continue;
        }
        // The game has no neutral grey: what loses its colours leans toward the ink's violet.
        const int light = (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8;
        pixel[0] = static_cast<Uint8>(light * 15 / 16);
        pixel[1] = static_cast<Uint8>(light * 29 / 32);
        pixel[2] = static_cast<Uint8>(std::min(255, light + 22));
    }
}

}  // namespace

Surface Picture::Rasterise(int width, int height) const {
    Surface surface(nullptr, SDL_FreeSurface);
    if (file->isBitmap) {
        surface = Shrunk(AsRgba(IMG_Load_RW(Stream(file->data), 1)), width, height);
    } else {
        const Rect& box = file->bounds;
        // The new root has the exact pixel size, and the drawing is stretched to fill it even
        // where the proportions differ from the view box.
        const std::string svg = fmt::format(
            R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{})",
            width, height, box.x, box.y, box.w, box.h, palette.ApplyTo(file->data));
        SDL_RWops* stream = Stream(svg);
        surface = AsRgba(IMG_LoadSVG_RW(stream));
        // IMG_LoadSVG_RW leaves its stream open, unlike the IMG_Load_RW calls, whose argument 1
        // has them close it.
        SDL_RWclose(stream);
    }
    // Covers a failure to load, convert or shrink, and must come before ApplyFinish, which needs a
    // surface.
    if (!surface) throw AssetError(file->name, 0, SDL_GetError());
    if (finish != Finish::Plain) ApplyFinish(*surface, finish);
    return surface;
}

Art::Art(std::string_view name, const Palette& palette) {
    if (!name.empty()) picture = Intern(Load(name), palette, Picture::Finish::Plain);
}

Art Art::FromBytes(std::string_view bytes) {
    static std::list<PictureFile> files;
    // Compares whole contents, so the same bytes give the same picture. Bytes that cannot be read
    // are not kept, and are tried again on each call.
    auto known = std::ranges::find(files, bytes, &PictureFile::data);
    if (known == files.end()) {
        PictureFile file{.name = "<bytes>", .data = std::string(bytes)};
        if (!ReadBitmap(file)) return {};
        // A list, because pictures point to its elements and later additions must not move them.
        known = files.insert(known, std::move(file));
    }
    return Art(Intern(*known, {}, Picture::Finish::Plain));
}

bool Art::Exists(std::string_view name) {
    return Assets::Exists(FileOf(name));
}

Art Art::With(const Palette& palette) const {
    // The new palette replaces the old one and is not merged with it, while the finish stays: a
    // grey picture remains grey.
    return picture ? Art(Intern(*picture->file, palette, picture->finish)) : Art();
}

Art Art::Silhouette() const {
    return picture ? Art(Intern(*picture->file, {}, Picture::Finish::Silhouette)) : Art();
}

Art Art::Grey() const {
    // Starts again from the file, with the palette this picture kept. A silhouette kept none, so
    // its grey version shows the file's own colours.
    return picture ? Art(Intern(*picture->file, picture->palette, Picture::Finish::Grey)) : Art();
}

Rect Art::Bounds() const {
    return picture ? picture->file->bounds : Rect{};
}

const std::string& Art::Name() const {
    // Static, so that the reference returned for an empty Art stays valid.
    static const std::string none;
    return picture ? picture->file->name : none;
}

bool ParseText(std::string_view text, Art& value) {
    try {
        // If this throws, nothing has been assigned, and `value` keeps what it held.
        value = Art(text);
        return true;
    } catch (const AssetError&) {
        return false;
    }
}
