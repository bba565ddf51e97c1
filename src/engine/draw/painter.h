#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/draw/art.h"

class Renderer;
struct TextureData;

enum class Blend { Normal, Add };

struct Vertex {
    Vec2 position{};
    /// 0..1 across the art or texture, from its top left corner.
    Vec2 uv{};
    Color color{1, 1, 1, 1};
};

/// How far the fixed edges of a nine-slice picture reach in, in art units.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Pixels on the graphics card, made by a Painter and freed with the last copy of the handle. It
/// tests as empty once its Renderer is gone.
class Texture {
public:
    int Width() const;
    int Height() const;
    explicit operator bool() const;

private:
    friend class Painter;
    std::shared_ptr<TextureData> data;
};

/// Draws in call order through a stack of transform, tint, blend and clip. With the identity
/// transform a unit is an output pixel and y runs down. Whatever is out of view costs nothing and
/// is never rasterised, and successive calls with one texture go to the card together.
class Painter {
public:
    static constexpr Color kUntinted{1, 1, 1, 1};

    /// Puts the painter's state back when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Painter& owner) : painter(owner) { painter.Save(); }
        ~Scope() { painter.Restore(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Painter& painter;
    };

    explicit Painter(Renderer& owner);
    ~Painter();

    void Save();
    void Restore();
    /// Moves into a child space: `local` is applied to points first.
    void Transform(const Affine& local);
    void SetTransform(const Affine& toPixels);
    const Affine& CurrentTransform() const;
    /// Multiplies the colour, or only the alpha, of all that follows.
    void Tint(Color color);
    void Fade(float alpha);
    void SetBlend(Blend blend);
    /// For scenery: rasterises what follows this many times finer than it shows now, in view or
    /// not, so that neither a zoom nor a pan has to wait for it later.
    void HoldDetail(float magnification);
    /// Narrows drawing to the upright box around `area`.
    void Clip(Rect area);

    /// The size of what is being drawn on, in pixels.
    Vec2 Size() const;
    /// How many pixels one unit of the current space covers.
    float PixelScale() const;
    /// The box, in the current space, outside which nothing shows.
    Rect VisibleArea() const;
    bool IsVisible(Rect area) const;

    void Fill(Rect area, Color color);
    /// Draws `art` at its own size with its pivot on the origin.
    void Draw(Art art, Color color = kUntinted);
    /// Stretches the whole of `art` over `area`.
    void Draw(Art art, Rect area, Color color = kUntinted);
    /// Stretches a `part` of it, given in fractions of the picture, over `area`.
    void Draw(Art art, Rect area, Rect part, Color color = kUntinted);
    /// Keeps the edges, drawn `edgeScale` times their size, and stretches the middle. The edges
    /// shrink together where `area` is too small for them.
    void DrawNineSlice(Art art, Rect area, Insets edges, Color color = kUntinted,
                       float edgeScale = 1);
    void Draw(const Texture& texture, Rect area, Color color = kUntinted);
    void Draw(const Texture& texture, Rect area, Rect part, Color color = kUntinted);

    /// Triangles, three indices each, in their vertices' colours.
    void DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices);
    /// Textured triangles. `artSize` is how large the whole picture would be in the current space,
    /// which decides how finely it is rasterised.
    void DrawMesh(Art art, Vec2 artSize, std::span<const Vertex> vertices,
                  std::span<const int> indices);
    void DrawMesh(const Texture& texture, std::span<const Vertex> vertices,
                  std::span<const int> indices);

    /// From rows of R, G, B, A bytes with straight alpha; a `pitch` of 0 means tightly packed.
    Texture MakeTexture(int width, int height, const void* rgba, int pitch = 0);
    /// Runs `draw` on a new transparent texture, with a fresh state. May be called in mid-frame.
    Texture RenderToTexture(int width, int height, const std::function<void(Painter&)>& draw);

private:
    friend class Renderer;
    struct State;
    struct Batch;

    void Begin(Vec2 pixels);
    void Flush();
    void Quad(const std::shared_ptr<TextureData>& texture, Rect area, Rect uv, Color color);
    void Submit(const std::shared_ptr<TextureData>& texture, std::span<const Vertex> vertices,
                std::span<const int> indices);
    const std::shared_ptr<TextureData>& TextureOf(Art art, Vec2 size);
    Vec2 PixelsCovered(Vec2 size) const;

    Renderer& renderer;
    std::vector<State> states;
    std::unique_ptr<Batch> batch;
};
