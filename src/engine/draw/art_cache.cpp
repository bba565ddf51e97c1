#include "engine/draw/art_cache.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <stdexcept>

#include <SDL.h>

namespace {

constexpr std::size_t kBudgetBytes = std::size_t{56} << 20;
constexpr int kBytesPerPixel = 4;
constexpr float kStepsPerOctave = 2;
/// Enlarging by this much cannot be seen, and spares a step for rounding errors.
constexpr float kSlack = 1.02f;
/// Bilinear filtering skips pixels when it shrinks by much more than half.
constexpr float kMostShrink = 2.1f;
constexpr float kFewestPixels = 16;
/// A first frame has a few large pictures and many small ones: more threads would gain little.
constexpr unsigned kMostRasterisers = 8;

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
        const auto width = static_cast<int>(std::max(1L, std::lround(size.x)));
        const auto height = static_cast<int>(std::max(1L, std::lround(size.y)));
        if (isNoting) {
            // A bitmap's reader is not made to run on several threads at once.
            if (!file.isBitmap && !IsNoted(art.picture, needed)) {
                noted.push_back({art.picture, width, height});
            }
            static const std::shared_ptr<TextureData> kNone;
            return kNone;
        }
        auto surface = TakeNoted(art.picture, width, height);
        if (!surface) {
            surface = art.picture->Rasterise(width, height);
            ++rasterised;
        }
        // At once, or a new scene's first frame would hold the old scene's pictures as well.
        Evict(static_cast<std::size_t>(surface->w) * surface->h * kBytesPerPixel);
        best = &sizes.emplace_back(Upload(surface->w, surface->h, surface->pixels, surface->pitch));
        bytes += BytesOf(*best->texture);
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
    if (!std::exchange(keepsNoted, false)) DropNoted();
}

void ArtCache::RasteriseNoted() {
    isNoting = false;
    keepsNoted = true;
    // The largest first, so that no thread is left with a large one at the end.
    std::ranges::sort(noted, std::greater(), [](const Noted& each) {
        return static_cast<std::int64_t>(each.width) * each.height;
    });
    const auto rasterise = [this] {
        for (std::size_t at = nextNoted++; at < noted.size(); at = nextNoted++) {
            Noted& each = noted[at];
            Picture::Surface surface{nullptr, SDL_FreeSurface};
            try {
                surface = each.picture->Rasterise(each.width, each.height);
            } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
                // Left to the frame, which meets the same error in its place.
            }
            const std::scoped_lock lock(notedMutex);
            each.surface = std::move(surface);
            each.isDone = true;
            notedDone.notify_all();
        }
    };
    const auto threads = std::min<std::size_t>(
        {std::max(std::thread::hardware_concurrency(), 1U), kMostRasterisers, noted.size()});
    nextNoted = 0;
    rasterised += static_cast<int>(noted.size());
    for (std::size_t i = 0; i < threads; ++i) rasterisers.emplace_back(rasterise);
}

void ArtCache::DropNoted() {
    rasterisers.clear();
    noted.clear();
}

bool ArtCache::IsNoted(const Picture* picture, Vec2 needed) const {
    return std::ranges::any_of(noted, [&](const Noted& each) {
        return each.picture == picture && Serves(each.width, needed.x) &&
               Serves(each.height, needed.y);
    });
}

Picture::Surface ArtCache::TakeNoted(const Picture* picture, int width, int height) {
    for (Noted& each : noted) {
        if (each.picture == picture && each.width == width && each.height == height) {
            if (rasterisers.empty()) {
                // Noted, but wanted before the rasterisers start: a kept texture drawn meanwhile.
                std::erase_if(noted, [&](const Noted& other) { return &other == &each; });
                break;
            }
            std::unique_lock lock(notedMutex);
            notedDone.wait(lock, [&] { return each.isDone; });
            return std::move(each.surface);
        }
    }
    return {nullptr, SDL_FreeSurface};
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
