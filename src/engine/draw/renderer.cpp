#include "engine/draw/renderer.h"

#include <array>
#include <stdexcept>

#include <malloc.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/draw/art_cache.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/world.h"

namespace {

constexpr int kChannels = 4;
/// A frame on a software device takes and gives back about ten MiB (the driver's lists of what
/// falls in each tile) and the read-back. Handed back to the system each time, it came back each
/// frame as fresh pages to fault in and clear.
constexpr int kFrameHeapBytes = 64 << 20;
/// Blocks above this size are mapped on their own; a screenful of pixels stays below it.
constexpr int kMappedBlockBytes = 8 << 20;

}  // namespace

Color Pixels::At(int x, int y) const {
    const std::uint8_t* pixel = &rgba.at((static_cast<std::size_t>(y) * width + x) * kChannels);
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Pixels::SavePng(const std::string& path) const {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                           32, width * kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(path + ": " + SDL_GetError());
    }
}

Renderer::Renderer(SDL_Renderer* sdlRenderer)
    : device(sdlRenderer), cache(std::make_unique<ArtCache>(sdlRenderer)), painter(*this) {
    // Memory freed within a frame is kept for the next; a scene's load still gives it all back.
    mallopt(M_TRIM_THRESHOLD, kFrameHeapBytes);
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

Renderer::~Renderer() = default;

Painter& Renderer::BeginFrame() {
    painter.Flush();
    cache->NextFrame();
    drawCalls = 0;
    const auto byte = [](float channel) { return RoundToInt<Uint8>(channel * 255); };
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawColor(device, byte(Colors::kInk.r), byte(Colors::kInk.g), byte(Colors::kInk.b),
                           255);
    SDL_RenderClear(device);
    painter.Begin(OutputSize());
    return painter;
}

void Renderer::DrawWorld() {
    if (!World::Exists()) return;
    const Camera* camera = Camera::Main();
    const View view = camera ? camera->CurrentView()
                             : View{.height = Camera::HeightAt(Camera::kUsualFieldOfView)};
    const Vec2 size = painter.Size();
    DrawList(World::Root(), view, {0, 0, size.x, size.y}).Draw(painter);
}

Pixels Renderer::ReadPixels() {
    painter.Flush();
    Pixels pixels{ToInt(painter.Size().x), ToInt(painter.Size().y)};
    pixels.rgba.resize(static_cast<std::size_t>(pixels.width) * pixels.height * kChannels);
    if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                             pixels.width * kChannels) != 0) {
        throw std::runtime_error(std::string("Cannot read the picture: ") + SDL_GetError());
    }
    cache->CaughtUp();
    return pixels;
}

void Renderer::Present() {
    painter.Flush();
    SDL_RenderPresent(device);
    cache->CaughtUp();
}

void Renderer::Rehearse(const std::function<void()>& draw) {
    cache->SetNoting(true);
    try {
        draw();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the frame meets it
    }
    painter.Flush();
    cache->RasteriseNoted();
}

void Renderer::Prepare() {
    Painter& warming = BeginFrame();
    constexpr std::array<std::uint32_t, 4> kOpaque{~0U, ~0U, ~0U, ~0U};
    constexpr std::array<std::uint32_t, 4> kSeeThrough{~0U, 0x80FFFFFF, 0, ~0U};
    constexpr Rect kCorner{0, 0, 4, 4};
    constexpr Color kHalf{1, 1, 1, 0.5f};
    const Texture opaque = warming.MakeTexture(2, 2, kOpaque.data(), 2 * kChannels);
    const Texture seeThrough = warming.MakeTexture(2, 2, kSeeThrough.data(), 2 * kChannels);
    warming.Draw(opaque, kCorner);
    warming.Draw(opaque, kCorner, kHalf);
    warming.Draw(seeThrough, kCorner);
    warming.Fill(kCorner, Colors::kWhite);
    warming.Fill(kCorner, kHalf);
    painter.Flush();
    // Only a read makes the device carry out what it was given.
    std::uint32_t pixel = 0;
    const SDL_Rect first{0, 0, 1, 1};
    SDL_RenderReadPixels(device, &first, SDL_PIXELFORMAT_RGBA32, &pixel, kChannels);
    cache->CaughtUp();
}

Vec2 Renderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    return {width, height};
}

Renderer::Stats Renderer::Statistics() const {
    return {drawCalls, cache->RasterisedCount(), cache->Bytes()};
}
