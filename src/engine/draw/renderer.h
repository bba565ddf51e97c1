#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/painter.h"

struct SDL_Renderer;
class ArtCache;

/// A picture in memory: rows of R, G, B, A bytes from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Color At(int x, int y) const;
    /// Throws if the file cannot be written.
    void SavePng(const std::string& path) const;
};

/// Owns all that lives on the graphics card. A frame is: BeginFrame, DrawWorld, the screens, then
/// Present or ReadPixels. It must be destroyed before the device that it was given.
class Renderer {
public:
    struct Stats {
        /// In the current frame.
        int drawCalls = 0;
        /// Since the start.
        int rasterised = 0;
        std::size_t cachedBytes = 0;
    };

    explicit Renderer(SDL_Renderer* sdlRenderer);
    ~Renderer();

    /// Clears to ink and gives the painter, set to output pixels.
    Painter& BeginFrame();
    /// Draws the scene's drawables as the main camera sees them.
    void DrawWorld();
    /// What has been drawn since BeginFrame. Call it before Present.
    Pixels ReadPixels();
    void Present();
    /// Runs `draw`, a whole frame, without drawing anything, to learn which pictures it needs,
    /// and starts to rasterise them side by side. The next frame then finds those it shares
    /// ready or under way. What fails here is left to that frame, which meets it in its place.
    void Rehearse(const std::function<void()>& draw);
    /// Has the device draw each kind of thing that a frame holds, out of sight, so that the first
    /// frame need not wait while it gets ready for them. The next frame clears it away.
    void Prepare();

    Vec2 OutputSize() const;
    Stats Statistics() const;

private:
    friend class Painter;

    SDL_Renderer* device;
    std::unique_ptr<ArtCache> cache;
    Painter painter;
    int drawCalls = 0;
};
