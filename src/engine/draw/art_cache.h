#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/art.h"
#include "engine/draw/picture.h"

struct SDL_Renderer;
struct SDL_Texture;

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
    /// Expires with the renderer, whose device takes the texture with it.
    std::weak_ptr<void> owner;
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

    std::size_t Bytes() const { return bytes; }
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

    std::shared_ptr<TextureData> Create(int width, int height, int access);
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
    std::unordered_map<const Picture*, std::vector<Entry>> entries;
    std::uint64_t frame = 0;
    std::size_t bytes = 0;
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
