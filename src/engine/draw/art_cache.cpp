#include "engine/draw/art_cache.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <stdexcept>

#include <SDL.h>

#include "engine/draw/picture.h"

namespace {

constexpr std::size_t kBudgetBytes = std::size_t{56} << 20;
constexpr int kBytesPerPixel = 4;
constexpr float kStepsPerOctave = 2;
/// Enlarging by this much cannot be seen, and spares a step for rounding errors.
constexpr float kSlack = 1.02f;
/// Bilinear filtering skips pixels when it shrinks by much more than half.
constexpr float kMostShrink = 2.1f;
constexpr float kFewestPixels = 16;

std::size_t BytesOf(const TextureData& data) {
    return static_cast<std::size_t>(data.width) * data.height * kBytesPerPixel;
}

/// What is worth rasterising of `pixels`, given the kind of file and its limits.
Vec2 Needed(const PictureFile& file, Vec2 pixels) {
    const Vec2 own{file.bounds.w, file.bounds.h};
    const auto most = static_cast<float>(file.isBitmap ? std::max(own.x, own.y) : file.maxPixels);
    if (!file.hasStrokes && !file.isBitmap) {
        return {std::clamp(pixels.x, std::min(kFewestPixels, own.x), most),
                std::clamp(pixels.y, std::min(kFewestPixels, own.y), most)};
    }
    const float longest = std::max(own.x, own.y);
    const float scale = std::max({pixels.x / own.x, pixels.y / own.y, kFewestPixels / longest});
    return own * std::min(scale, most / longest);
}

/// Rounds up to a step of scale, so that a zoom or a tween needs only a few sizes.
Vec2 RoundedUp(const PictureFile& file, Vec2 pixels) {
    const auto step = [](float wanted, float own) {
        const float steps = std::ceil(std::log2(wanted / own / kSlack) * kStepsPerOctave);
        return own * std::exp2(steps / kStepsPerOctave);
    };
    return Needed(file, {step(pixels.x, file.bounds.w), step(pixels.y, file.bounds.h)});
}

bool Serves(int have, float wanted) {
    const auto size = static_cast<float>(have);
    return size * kSlack + 1 >= wanted && size <= wanted * kMostShrink + 1;
}

}  // namespace

TextureData::~TextureData() {
    if (!owner.expired()) SDL_DestroyTexture(texture);
}

const std::shared_ptr<TextureData>& ArtCache::Find(Art art, Vec2 pixels) {
    const PictureFile& file = *art.picture->file;
    const Vec2 needed = Needed(file, pixels);
    std::vector<Entry>& sizes = entries[art.picture];

    Entry* best = nullptr;
    for (Entry& entry : sizes) {
        const TextureData& data = *entry.texture;
        if (Serves(data.width, needed.x) && Serves(data.height, needed.y) &&
            (!best || data.width < best->texture->width)) {
            best = &entry;
        }
    }
    if (!best) {
        const Vec2 size = RoundedUp(file, needed);
        const auto surface = art.picture->Rasterise(std::max(1L, std::lround(size.x)),
                                                    std::max(1L, std::lround(size.y)));
        // At once, or a new scene's first frame would hold the old scene's pictures as well.
        Evict(static_cast<std::size_t>(surface->w) * surface->h * kBytesPerPixel);
        best = &sizes.emplace_back(Upload(surface->w, surface->h, surface->pixels, surface->pitch));
        bytes += BytesOf(*best->texture);
        ++rasterised;
    }
    best->lastUsed = frame;
    return best->texture;
}

std::shared_ptr<TextureData> ArtCache::Create(int width, int height, int access) {
    auto data = std::make_shared<TextureData>();
    data->width = std::max(width, 1);
    data->height = std::max(height, 1);
    data->texture =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, access, data->width, data->height);
    if (!data->texture) throw std::runtime_error(std::string("No texture: ") + SDL_GetError());
    data->owner = lifetime;
    SDL_SetTextureScaleMode(data->texture, SDL_ScaleModeLinear);
    return data;
}

std::shared_ptr<TextureData> ArtCache::Upload(int width, int height, const void* rgba, int pitch) {
    auto data = Create(width, height, SDL_TEXTUREACCESS_STATIC);
    const std::size_t count = BytesOf(*data) / kBytesPerPixel;
    // Every pixel is written below, unless there are none to write: then it is one clear pixel.
    auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(count);
    if (width < 1 || height < 1) std::fill_n(pixels.get(), count, 0);
    const std::span<const std::uint32_t> all(pixels.get(), count);
    const int rowBytes = data->width * kBytesPerPixel;
    // SDL multiplies only this format, but all it needs is alpha in the top byte, as ours has.
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, rgba, pitch ? pitch : rowBytes,
                         SDL_PIXELFORMAT_ARGB8888, pixels.get(), rowBytes);
    data->isOpaque = std::ranges::all_of(all, [](auto pixel) { return pixel >> 24 == 0xFF; });
    SDL_UpdateTexture(data->texture, nullptr, pixels.get(), rowBytes);
    return data;
}

std::shared_ptr<TextureData> ArtCache::MakeTarget(int width, int height) {
    return Create(width, height, SDL_TEXTUREACCESS_TARGET);
}

void ArtCache::NextFrame() {
    Evict(0);
    ++frame;
}

void ArtCache::Evict(std::size_t room) {
    while (bytes + room > kBudgetBytes) {
        std::uint64_t oldest = frame;
        for (const auto& [picture, sizes] : entries) {
            for (const Entry& entry : sizes) oldest = std::min(oldest, entry.lastUsed);
        }
        // What this frame shows stays even so: it would only be rasterised again.
        if (oldest == frame) break;
        for (auto& [picture, sizes] : entries) {
            std::erase_if(sizes, [&](const Entry& entry) {
                if (entry.lastUsed == oldest) bytes -= BytesOf(*entry.texture);
                return entry.lastUsed == oldest;
            });
        }
    }
}
