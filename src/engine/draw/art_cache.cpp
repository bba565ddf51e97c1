#include "engine/draw/art_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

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
/// The sizes of the pages for pictures and for captions. A screen's pictures fit a few pages, so
/// that they go to the device in few calls; a larger page costs the first frame more to make than
/// it saves the frames after. Captions are fewer.
constexpr std::array<std::pair<int, int>, 2> kPageSizes{{{2048, 2048}, {1024, 1024}}};
/// Pictures up to this size share pages: a fighter's parts, the controls, sparks, captions. Rows
/// are as wide as a column, so that rows for pictures of many heights still fit on one page.
constexpr int kColumnWidth = 512;
constexpr int kMostShared = 500;
/// Each cell has its picture's edge pixels once more around it.
constexpr int kFrame = 1;
/// Rows are this much taller than a picture at most, so that little of a row goes unused.
constexpr int kRowStep = 4;

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * height * kBytesPerPixel;
}

/// What a picture holds on the device on its own: a shared page counts as a whole.
std::size_t BytesOf(const TextureData& data) {
    return data.page ? 0 : BytesOf(data.width, data.height);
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

/// A texture that many small pictures share. Filtering at a picture's border reads the edge
/// pixels repeated around it, just as it would at the edge of its own texture.
class SharedPage {
public:
    /// `counted`, if given, holds the bytes of all such pages while they last.
    SharedPage(int width, int height, std::shared_ptr<std::size_t> counted)
        : width(width),
          height(height),
          room(width, height, kColumnWidth),
          counted(std::move(counted)) {
        if (this->counted) *this->counted += BytesOf(width, height);
    }
    SharedPage(const SharedPage&) = delete;
    SharedPage& operator=(const SharedPage&) = delete;
    ~SharedPage() {
        if (counted) *counted -= BytesOf(width, height);
        if (!owner.expired()) SDL_DestroyTexture(texture);
    }

    SDL_Texture* texture = nullptr;
    std::weak_ptr<void> owner;
    int width;
    int height;
    PageRoom room;
    /// The last pass of the device that drew from it.
    std::uint64_t drawnIn = 0;

private:
    std::shared_ptr<std::size_t> counted;
};

TextureData::~TextureData() {
    if (page) {
        page->room.Free(cell);
    } else if (!owner.expired()) {
        SDL_DestroyTexture(texture);
    }
}

std::optional<TextureData::Cell> PageRoom::Place(int cellWidth, int cellHeight) {
    // The shortest row that is as tall as the cell but not much taller, with room across for it.
    const auto fits = [cellHeight](const Row& row) {
        return row.height >= cellHeight && row.height <= cellHeight + cellHeight / 4 + kRowStep;
    };
    Row* best = nullptr;
    std::vector<Span>::iterator where;
    for (Row& row : rows) {
        if (!fits(row) || (best && row.height >= best->height)) continue;
        const auto span = std::ranges::find_if(
            row.free, [cellWidth](const Span& each) { return each.width >= cellWidth; });
        if (span == row.free.end()) continue;
        best = &row;
        where = span;
    }
    if (!best) {
        // Else a new row in the first gap between rows of a column that is tall enough.
        const int rowHeight = (cellHeight + kRowStep - 1) / kRowStep * kRowStep;
        auto at = rows.begin();
        int left = 0;
        for (; left + columnWidth <= width; left += columnWidth) {
            int top = 0;
            for (; at != rows.end() && at->x == left; ++at) {
                if (at->y - top >= rowHeight) break;
                top = at->y + at->height;
            }
            if (height - top >= rowHeight || (at != rows.end() && at->x == left)) {
                best = &*rows.insert(at, Row{left, top, rowHeight, 0, {{left, columnWidth}}});
                break;
            }
        }
        if (!best) return std::nullopt;
        where = best->free.begin();
    }
    const TextureData::Cell cell{where->x, best->y, cellWidth, cellHeight};
    where->x += cellWidth;
    where->width -= cellWidth;
    if (where->width == 0) best->free.erase(where);
    ++best->cells;
    return cell;
}

void PageRoom::Free(const TextureData::Cell& cell) {
    const auto row = std::ranges::find_if(rows, [&](const Row& each) {
        return each.y == cell.y && each.x <= cell.x && cell.x < each.x + columnWidth;
    });
    if (row == rows.end()) return;
    if (--row->cells == 0) {
        rows.erase(row);
        return;
    }
    std::vector<Span>& free = row->free;
    auto next = std::ranges::upper_bound(free, cell.x, {}, &Span::x);
    Span span{cell.x, cell.width};
    if (next != free.begin() && std::prev(next)->x + std::prev(next)->width == span.x) {
        --next;
        span.x = next->x;
        span.width += next->width;
        next = free.erase(next);
    }
    if (next != free.end() && span.x + span.width == next->x) {
        next->x = span.x;
        next->width += span.width;
    } else {
        free.insert(next, span);
    }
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
        Evict(BytesOf(surface->w, surface->h));
        best = &sizes.emplace_back(
            Upload(surface->w, surface->h, surface->pixels, surface->pitch, Lifetime::Picture));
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
    return Upload(width, height, rgba, pitch, Lifetime::Caption);
}

std::shared_ptr<TextureData> ArtCache::Upload(int width, int height, const void* rgba, int pitch,
                                              Lifetime lasting) {
    const int fullWidth = std::max(width, 1);
    const int fullHeight = std::max(height, 1);
    const auto count = static_cast<std::size_t>(fullWidth) * fullHeight;
    // Every pixel is written below, unless there are none to write: then it is one clear pixel.
    auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(count);
    if (width < 1 || height < 1) std::fill_n(pixels.get(), count, 0);
    const std::span<const std::uint32_t> all(pixels.get(), count);
    const int rowBytes = fullWidth * kBytesPerPixel;
    // SDL multiplies only this format, but all it needs is alpha in the top byte, as ours has.
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, rgba, pitch ? pitch : rowBytes,
                         SDL_PIXELFORMAT_ARGB8888, pixels.get(), rowBytes);
    const bool isOpaque = std::ranges::all_of(all, [](auto pixel) { return pixel >> 24 == 0xFF; });
    std::shared_ptr<TextureData> data = Share(fullWidth, fullHeight, pixels.get(), lasting);
    if (!data) {
        data = Create(fullWidth, fullHeight, SDL_TEXTUREACCESS_STATIC);
        SDL_UpdateTexture(data->texture, nullptr, pixels.get(), rowBytes);
    }
    data->isOpaque = isOpaque;
    return data;
}

std::shared_ptr<TextureData> ArtCache::Share(int width, int height, const std::uint32_t* pixels,
                                             Lifetime lasting) {
    if (width > kMostShared || height > kMostShared) return nullptr;
    auto data = std::make_shared<TextureData>();
    data->width = width;
    data->height = height;
    bool isBusy = false;
    if (Place(*data, pixels, lasting, isBusy)) return data;
    if (!isBusy) return nullptr;
    data = Create(width, height, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(data->texture, nullptr, pixels, width * kBytesPerPixel);
    const std::span<const std::uint32_t> all(pixels, static_cast<std::size_t>(width) * height);
    unsettled.push_back({data, {all.begin(), all.end()}});
    return data;
}

bool ArtCache::Place(TextureData& data, const std::uint32_t* pixels, Lifetime lasting,
                     bool& isBusy) {
    const int width = data.width;
    const int height = data.height;
    const int cellWidth = width + 2 * kFrame;
    const int cellHeight = height + 2 * kFrame;
    Pages& kind = pages[static_cast<std::size_t>(lasting)];
    std::shared_ptr<SharedPage> page;
    std::optional<TextureData::Cell> cell;
    std::erase_if(kind.all, [](const auto& each) { return each.expired(); });
    for (const auto& each : kind.all) {
        page = each.lock();
        if (lasting == Lifetime::Caption && page->drawnIn == pass) {
            isBusy = true;
            continue;
        }
        cell = page->room.Place(cellWidth, cellHeight);
        if (cell) break;
    }
    // A busy page may have room once it is free again: a new one would only take memory.
    if (!cell && isBusy) return false;
    if (!cell) {
        const auto [pageWidth, pageHeight] = kPageSizes[static_cast<std::size_t>(lasting)];
        // The pages of pictures count towards the budget, whatever share of them is in use.
        auto made = std::make_shared<SharedPage>(
            pageWidth, pageHeight, lasting == Lifetime::Picture ? pageBytes : nullptr);
        made->texture = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pageWidth, pageHeight);
        // The picture then has a texture of its own.
        if (!made->texture) return false;
        made->owner = lifetime;
        SDL_SetTextureScaleMode(made->texture, SDL_ScaleModeLinear);
        page = std::move(made);
        kind.newest = page;
        kind.all.push_back(page);
        cell = page->room.Place(cellWidth, cellHeight);
    }
    std::vector<std::uint32_t> framed(static_cast<std::size_t>(cellWidth) * cellHeight);
    for (int y = 0; y < cellHeight; ++y) {
        const int from = std::clamp(y - kFrame, 0, height - 1) * width;
        for (int x = 0; x < cellWidth; ++x) {
            framed[static_cast<std::size_t>(y) * cellWidth + x] =
                pixels[from + std::clamp(x - kFrame, 0, width - 1)];
        }
    }
    const SDL_Rect area{cell->x, cell->y, cellWidth, cellHeight};
    SDL_UpdateTexture(page->texture, &area, framed.data(), cellWidth * kBytesPerPixel);
    const auto pageWidth = static_cast<float>(page->width);
    const auto pageHeight = static_cast<float>(page->height);
    data.texture = page->texture;
    data.part = {static_cast<float>(cell->x + kFrame) / pageWidth,
                 static_cast<float>(cell->y + kFrame) / pageHeight,
                 static_cast<float>(width) / pageWidth, static_cast<float>(height) / pageHeight};
    data.owner = lifetime;
    data.page = std::move(page);
    data.cell = *cell;
    return true;
}

void ArtCache::Settle() {
    for (Unsettled& each : std::exchange(unsettled, {})) {
        const std::shared_ptr<TextureData> data = each.texture.lock();
        if (!data) continue;
        SDL_Texture* own = data->texture;
        bool isBusy = false;
        // Else it keeps its own texture.
        if (Place(*data, each.pixels.data(), Lifetime::Caption, isBusy)) SDL_DestroyTexture(own);
    }
}

void ArtCache::CaughtUp() {
    ++pass;
    Settle();
}

void ArtCache::Drawn(const TextureData& data) {
    if (data.page) data.page->drawnIn = pass;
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
    while (Bytes() + room > kBudgetBytes) {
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
