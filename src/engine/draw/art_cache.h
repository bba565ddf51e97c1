#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/art.h"
#include "engine/draw/picture.h"

struct SDL_Renderer;
struct SDL_Texture;
class SharedPage;

/// A texture with its colours multiplied by its alpha. Filtering such pixels leaves no dark
/// fringe, and one blend mode then serves for both paint and light.
struct TextureData {
    TextureData() = default;
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;
    ~TextureData();

    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool isOpaque = false;
    /// Where the pixels lie in `texture`, in fractions of it: all of it, unless they share a page
    /// with other small pictures so that these go to the device in one call.
    Rect part{0, 0, 1, 1};
    /// The page that owns `texture`, if it is shared, and the room taken on it.
    std::shared_ptr<SharedPage> page;
    struct Cell {
        int x = 0, y = 0, width = 0, height = 0;
    } cell;
    /// Expires with the renderer, whose device takes the texture with it.
    std::weak_ptr<void> owner;
};

/// Room on a page of many small pictures, in rows of cells within columns. The room that a
/// picture leaves joins the free room beside it, and a row left empty gives its height back, so
/// that the page holds pictures of any size again.
class PageRoom {
public:
    PageRoom(int width, int height, int columnWidth)
        : width(width), height(height), columnWidth(columnWidth) {}

    /// A cell of at least this size, or none if the page is too full.
    std::optional<TextureData::Cell> Place(int cellWidth, int cellHeight);
    void Free(const TextureData::Cell& cell);

private:
    struct Span {
        int x = 0, width = 0;
    };
    struct Row {
        int x = 0, y = 0, height = 0, cells = 0;
        /// In order of x, none touching another.
        std::vector<Span> free;
    };

    int width;
    int height;
    int columnWidth;
    /// In order of x, then of y.
    std::vector<Row> rows;
};

/// Makes textures, and keeps each picture's at the few sizes it has been drawn at. When over its
/// budget it drops those that have gone unused longest.
class ArtCache {
public:
    explicit ArtCache(SDL_Renderer* sdlRenderer) : device(sdlRenderer) {}
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;
    ~ArtCache() { DropNoted(); }

    /// A texture of at least `pixels`, or as large as the picture gets.
    const std::shared_ptr<TextureData>& Find(Art art, Vec2 pixels);
    std::shared_ptr<TextureData> Upload(int width, int height, const void* rgba, int pitch);
    std::shared_ptr<TextureData> MakeTarget(int width, int height);
    void NextFrame();
    /// The device has carried out all it was given: its textures change again without a wait.
    void CaughtUp();
    /// The device was given draws from `data`'s texture.
    void Drawn(const TextureData& data);

    /// What the pictures hold on the device, their pages counted whole.
    std::size_t Bytes() const { return bytes + *pageBytes; }
    int RasterisedCount() const { return rasterised; }

    /// While noting, `Find` makes nothing and gives no texture, but keeps what it would have
    /// rasterised. Nothing is drawn meanwhile.
    bool IsNoting() const { return isNoting; }
    /// Gives whether it was noting.
    bool SetNoting(bool noting) { return std::exchange(isNoting, noting); }
    /// Stops noting and starts to rasterise the pictures noted, side by side, for the next frame:
    /// its finds take them as they ask for them, waiting where one is not ready yet, as though
    /// they had rasterised it themselves.
    void RasteriseNoted();

private:
    struct Entry {
        std::shared_ptr<TextureData> texture;
        std::uint64_t lastUsed = 0;
    };

    /// Pictures that a scene keeps and captions that change with every hit live apart, so
    /// that a page of the one is not held by a few of the other.
    enum class Lifetime { Picture, Caption };

    std::shared_ptr<TextureData> Create(int width, int height, int access);
    std::shared_ptr<TextureData> Upload(int width, int height, const void* rgba, int pitch,
                                        Lifetime lasting);
    /// A cell on a shared page with `pixels` in it, or none if the picture is too large. A caption
    /// is not written to a page that the device has draws from and has not carried out yet,
    /// since the device would first have to finish those: one that changes splits every frame
    /// in two. It then waits for `Settle` on a texture of its own. New pictures come in bursts,
    /// where a texture each would cost more draws than the waits.
    std::shared_ptr<TextureData> Share(int width, int height, const std::uint32_t* pixels,
                                       Lifetime lasting);
    /// Puts `data`, of its width and height, on a page. `isBusy` tells whether a busy page was
    /// passed over, in which case no new page is made.
    bool Place(TextureData& data, const std::uint32_t* pixels, Lifetime lasting, bool& isBusy);
    /// Moves the captions that waited onto their pages.
    void Settle();
    /// Drops the pictures unused longest until `room` more bytes fit the budget, keeping those of
    /// the frame being drawn.
    void Evict(std::size_t room);
    /// Whether a size already noted for the picture would serve.
    bool IsNoted(const Picture* picture, Vec2 needed) const;
    /// The picture as noted and rasterised at this size, or none.
    Picture::Surface TakeNoted(const Picture* picture, int width, int height);

    struct Noted {
        const Picture* picture = nullptr;
        int width = 0;
        int height = 0;
        Picture::Surface surface{nullptr, nullptr};
        bool isDone = false;
    };
    /// Waits for the rasterisers, and drops what they made.
    void DropNoted();

    SDL_Renderer* device;
    std::shared_ptr<void> lifetime = std::make_shared<char>();
    struct Pages {
        /// Those that still serve a picture, and the last one made, kept even when empty.
        std::vector<std::weak_ptr<SharedPage>> all;
        std::shared_ptr<SharedPage> newest;
    };
    std::array<Pages, 2> pages;
    /// Captions kept off a busy page, with their pixels, until the device has caught up.
    struct Unsettled {
        std::weak_ptr<TextureData> texture;
        std::vector<std::uint32_t> pixels;
    };
    std::vector<Unsettled> unsettled;
    /// Counts the times the device caught up; a page drawn from since the last is busy.
    std::uint64_t pass = 1;
    std::unordered_map<const Picture*, std::vector<Entry>> entries;
    std::uint64_t frame = 0;
    /// Of the pictures on textures of their own, and of the pages that the others share.
    std::size_t bytes = 0;
    std::shared_ptr<std::size_t> pageBytes = std::make_shared<std::size_t>(0);
    int rasterised = 0;
    bool isNoting = false;
    std::vector<Noted> noted;
    /// The noted pictures wait for the frame after the noting, and no longer.
    bool keepsNoted = false;
    std::mutex notedMutex;
    std::condition_variable notedDone;
    std::atomic<std::size_t> nextNoted = 0;
    /// Last, so that they end before what they work on.
    std::vector<std::jthread> rasterisers;
};
