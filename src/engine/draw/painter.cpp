/*
 * Collects drawing calls into batches of triangles and hands them to SDL. Fills, pictures and
 * meshes all end in Submit, which applies the top state of the stack to the vertices and appends
 * them to the one open batch. Transform, tint and blend are baked into the vertices, so changing
 * them costs no extra call to the card; another device texture or clip does. Whatever is still in
 * the batch reaches the device only through Flush, so that has to run before the render target
 * changes.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <SDL.h>

#include "engine/draw/art_cache.h"
#include "engine/draw/renderer.h"

// Save copies this whole. `clip` is in output pixels, so later transforms leave it where it is. A
// `detail` of 0 means that none is held.
struct Painter::State {
    Affine transform;
    Color tint = kUntinted;
    Blend blend = Blend::Normal;
    float detail = 0;
    SDL_Rect clip{};
};

/// Triangles that wait to go to the card in one call.
struct Painter::Batch {
    // Already in output pixels, with colours multiplied by their alpha.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    /// The last picture drawn. Those before it on the same page are held until the batch goes to
    /// the device, so that no new picture takes their room on the page meanwhile.
    std::shared_ptr<TextureData> texture;
    std::vector<std::shared_ptr<TextureData>> held;
    SDL_Rect clip{};
    /// Triangles that hide all beneath them are drawn unblended, which is far cheaper.
    bool isOpaque = true;
    Vec2 size{};
};

namespace {

constexpr Rect kWhole{0, 0, 1, 1};
// For corners that run round from the top left; the two triangles share the diagonal from 0 to 2.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
// About half a step of an 8-bit channel, as 0.5 / 255 is 0.00196.
constexpr float kInvisibleAlpha = 0.002f;

Uint8 ToByte(float value) {
    return value <= 0 ? 0 : value >= 1 ? 255 : Uint8(std::lround(value * 255));
}

// The source is added as it is, because Submit has already multiplied it by alpha; SDL's own blend
// mode would multiply it a second time. Alpha follows the same rule, so a texture drawn on a
// transparent ground comes out premultiplied too.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

int Texture::Width() const {
    return data ? data->width : 0;
}
int Texture::Height() const {
    return data ? data->height : 0;
}
Texture::operator bool() const {
    return data && !data->owner.expired();
}

// The stack starts with one state and Restore never pops the last, so `states.back()` is valid
// throughout.
Painter::Painter(Renderer& owner) : renderer(owner), states(1), batch(std::make_unique<Batch>()) {}
// Defined here because destroying the batch needs the full type, which the header only declares.
Painter::~Painter() = default;

void Painter::Begin(Vec2 pixels) {
    // Drops any states left over from before and opens the clip to the whole output.
    states.assign(1, State{.clip = {0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)}});
    batch->size = pixels;
}

void Painter::Save() {
    states.push_back(states.back());
}

void Painter::Restore() {
    if (states.size() > 1) states.pop_back();
}

void Painter::Transform(const Affine& local) {
    SetTransform(CurrentTransform() * local);
}
void Painter::SetTransform(const Affine& toPixels) {
    states.back().transform = toPixels;
}
const Affine& Painter::CurrentTransform() const {
    return states.back().transform;
}
void Painter::Tint(Color color) {
    states.back().tint = states.back().tint * color;
}
void Painter::Fade(float alpha) {
    states.back().tint.a *= alpha;
}
void Painter::SetBlend(Blend blend) {
    states.back().blend = blend;
}
void Painter::HoldDetail(float magnification) {
    states.back().detail = magnification;
}

void Painter::Clip(Rect area) {
    const Rect box = CurrentTransform().Bounds(area);
    // Bounded first, since converting a float beyond the range of int is undefined.
    const auto whole = [](float value) { return RoundToInt(std::clamp(value, -1e6f, 1e6f)); };
    // Rounds both edges rather than the width, so that neighbours meet without a gap: 10.4 to 20.6
    // becomes 10 to 21, and an area that starts at 20.6 starts at 21 as well.
    const SDL_Rect wanted{whole(box.x), whole(box.y), whole(box.x + box.w) - whole(box.x),
                          whole(box.y + box.h) - whole(box.y)};
    SDL_Rect narrowed{};
    // Without an overlap the clip becomes empty, which IsVisible and Submit take as nothing to
    // draw.
    if (!SDL_IntersectRect(&states.back().clip, &wanted, &narrowed)) narrowed = {};
    states.back().clip = narrowed;
}

Vec2 Painter::Size() const {
    return batch->size;
}

// Measures the length of each transformed axis, so a rotation changes nothing: an axis of (3, 4)
// covers 5 pixels per unit. Signs are dropped, as a flipped picture needs as many pixels.
Vec2 Painter::PixelsCovered(Vec2 size) const {
    const Affine& map = CurrentTransform();
    return {std::hypot(map.x.x, map.x.y) * std::abs(size.x),
            std::hypot(map.y.x, map.y.y) * std::abs(size.y)};
}

float Painter::PixelScale() const {
    const Vec2 pixels = PixelsCovered({1, 1});
    return std::max(pixels.x, pixels.y);
}

Rect Painter::VisibleArea() const {
    const SDL_Rect& clip = states.back().clip;
    // Under a rotation this box is larger than the clip itself, as it has to be upright in the
    // current space.
    return CurrentTransform().Inverse().Bounds(
        {float(clip.x), float(clip.y), float(clip.w), float(clip.h)});
}

bool Painter::IsVisible(Rect area) const {
    const State& state = states.back();
    const SDL_Rect& clip = state.clip;
    if (state.tint.a < kInvisibleAlpha || SDL_RectEmpty(&clip)) return false;
    // Tests the upright box, so a rotated area may count as visible when only a corner of its box
    // is in view. Boxes that merely touch the clip, or have no width or height, do not count.
    const Rect box = state.transform.Bounds(area);
    return box.w > 0 && box.h > 0 && box.x < float(clip.x + clip.w) &&
           box.y < float(clip.y + clip.h) && box.x + box.w > float(clip.x) &&
           box.y + box.h > float(clip.y);
}

const std::shared_ptr<TextureData>& Painter::TextureOf(Art art, Vec2 size) {
    // A magnification below 1, including the default of 0, asks for the size as shown.
    return renderer.cache->Find(art, PixelsCovered(size) * std::max(states.back().detail, 1.f));
}

void Painter::Fill(Rect area, Color color) {
    Quad(nullptr, area, kWhole, color);
}

void Painter::Draw(Art art, Color color) {
    Draw(art, art.Bounds(), kWhole, color);
}
void Painter::Draw(Art art, Rect area, Color color) {
    Draw(art, area, kWhole, color);
}

void Painter::Draw(Art art, Rect area, Rect part, Color color) {
    if (!art || color.a < kInvisibleAlpha || part.w == 0 || part.h == 0) return;
    // While detail is held, a picture out of view goes on to TextureOf, so that it is looked up in
    // the cache; Quad then drops it.
    if (states.back().detail == 0 && !IsVisible(area)) return;
    // Works back to the size of the whole picture: a part of 0.25 stretched over 100 units asks
    // for one 400 wide. This is why a part of zero size is turned away above.
    Quad(TextureOf(art, {area.w / part.w, area.h / part.h}), area, part, color);
}

void Painter::DrawNineSlice(Art art, Rect area, Insets edges, Color color, float edgeScale) {
    if (!art || area.w <= 0 || area.h <= 0 || !IsVisible(area)) return;
    const Rect own = art.Bounds();
    float scale = edgeScale;
    // One scale serves both directions, so corners keep their proportions. Edges of 8 and 8 in an
    // area 12 wide bring it down to 0.75; the middle column is then 0 wide and Quad skips it.
    if (edges.left + edges.right > 0) scale = std::min(scale, area.w / (edges.left + edges.right));
    if (edges.top + edges.bottom > 0) scale = std::min(scale, area.h / (edges.top + edges.bottom));

    const std::array xs{0.f, edges.left * scale, area.w - edges.right * scale, area.w};
    const std::array ys{0.f, edges.top * scale, area.h - edges.bottom * scale, area.h};
    const std::array us{0.f, edges.left / own.w, 1 - edges.right / own.w, 1.f};
    const std::array vs{0.f, edges.top / own.h, 1 - edges.bottom / own.h, 1.f};
    // Sized by the edges and not by `area`, so a long panel needs no larger picture. All nine
    // pieces share this texture and can go in one batch.
    const auto& texture = TextureOf(art, Vec2{own.w, own.h} * scale);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3; ++i) {
            Quad(texture,
                 {area.x + xs[i], area.y + ys[row], xs[i + 1] - xs[i], ys[row + 1] - ys[row]},
                 {us[i], vs[row], us[i + 1] - us[i], vs[row + 1] - vs[row]}, color);
        }
    }
}

void Painter::Draw(const Texture& texture, Rect area, Color color) {
    Draw(texture, area, kWhole, color);
}

void Painter::Draw(const Texture& texture, Rect area, Rect part, Color color) {
    if (texture) Quad(texture.data, area, part, color);
}

void Painter::DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices) {
    // Meshes are not tested against the view as quads are; Submit drops them only for a faint tint
    // or an empty clip.
    Submit(nullptr, vertices, indices);
}

void Painter::DrawMesh(Art art, Vec2 artSize, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    if (art) Submit(TextureOf(art, artSize), vertices, indices);
}

void Painter::DrawMesh(const Texture& texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    if (texture) Submit(texture.data, vertices, indices);
}

void Painter::Quad(const std::shared_ptr<TextureData>& texture, Rect area, Rect uv, Color color) {
    // Checks the colour's own alpha here, while IsVisible checks that of the tint.
    if (color.a < kInvisibleAlpha || !IsVisible(area)) return;
    const float right = area.x + area.w;
    const float bottom = area.y + area.h;
    const std::array<Vertex, 4> corners{{{{area.x, area.y}, {uv.x, uv.y}, color},
                                         {{right, area.y}, {uv.x + uv.w, uv.y}, color},
                                         {{right, bottom}, {uv.x + uv.w, uv.y + uv.h}, color},
                                         {{area.x, bottom}, {uv.x, uv.y + uv.h}, color}}};
    Submit(texture, corners, kQuadIndices);
}

void Painter::Submit(const std::shared_ptr<TextureData>& texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) {
    const State& state = states.back();
    if (state.tint.a < kInvisibleAlpha || SDL_RectEmpty(&state.clip)) return;
    // Pictures that share a page go together.
    const auto device = [](const std::shared_ptr<TextureData>& data) {
        return data ? data->texture : nullptr;
    };
    // Two missing textures compare equal, so plain fills join up as well. Blend is not compared,
    // because both kinds go through the same blend mode and differ only in the vertices.
    if (device(texture) != device(batch->texture) || !SDL_RectEquals(&state.clip, &batch->clip)) {
        Flush();
        batch->texture = texture;
        batch->clip = state.clip;
    } else if (texture != batch->texture) {
        batch->held.push_back(std::exchange(batch->texture, texture));
    }
    // Where the picture lies on its page, in fractions of the page.
    const Rect part = texture ? texture->part : kWhole;
    // One picture or vertex that is not opaque makes the whole batch blended until the next Flush.
    batch->isOpaque &= !texture || texture->isOpaque;

    // Callers count their vertices from 0, so indices are moved up: after one quad, 0 1 2 becomes
    // 4 5 6.
    const int first = static_cast<int>(batch->vertices.size());
    for (const Vertex& vertex : vertices) {
        const Vec2 point = state.transform.Apply(vertex.position);
        const Color color = vertex.color * state.tint;
        // Only alpha is capped before the product. A red of 1.5 at alpha 0.5 still gives 0.75,
        // brighter than plain red would be.
        const float alpha = std::min(color.a, 1.f);
        // Light is paint that covers nothing.
        const Uint8 cover = state.blend == Blend::Add ? 0 : ToByte(alpha);
        batch->isOpaque &= cover == 255;
        batch->vertices.push_back(
            {{point.x, point.y},
             {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), cover},
             // SDL refuses a whole batch for one coordinate that is a rounding error outside.
             {part.x + std::clamp(vertex.uv.x, 0.f, 1.f) * part.w,
              part.y + std::clamp(vertex.uv.y, 0.f, 1.f) * part.h}});
    }
    for (int index : indices) batch->indices.push_back(first + index);
}

void Painter::Flush() {
    // While the frame is only noted, the triangles are thrown away but the batch is emptied all
    // the same.
    if (!batch->indices.empty() && !renderer.cache->IsNoting()) {
        const TextureData* data = batch->texture.get();
        const SDL_BlendMode blend = batch->isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
        if (data) {
            renderer.cache->Drawn(*data);
            SDL_SetTextureBlendMode(data->texture, blend);
        } else {
            // SDL takes the blend mode for geometry from the texture, or from the renderer when
            // there is none.
            SDL_SetRenderDrawBlendMode(renderer.device, blend);
        }
        SDL_RenderSetClipRect(renderer.device, &batch->clip);
        SDL_RenderGeometry(renderer.device, data ? data->texture : nullptr, batch->vertices.data(),
                           static_cast<int>(batch->vertices.size()), batch->indices.data(),
                           static_cast<int>(batch->indices.size()));
        ++renderer.drawCalls;
    }
    // `texture` and `clip` stay, so a next call with the same ones simply goes on filling.
    batch->vertices.clear();
    batch->indices.clear();
    batch->held.clear();
    batch->isOpaque = true;
}

Texture Painter::MakeTexture(int width, int height, const void* rgba, int pitch) {
    Texture made;
    made.data = renderer.cache->Upload(width, height, rgba, pitch);
    return made;
}

Texture Painter::RenderToTexture(int width, int height, const std::function<void(Painter&)>& draw) {
    Texture made;
    made.data = renderer.cache->MakeTarget(width, height);
    // Sends what was drawn so far to the outer target before that is swapped out.
    Flush();
    // What is drawn here is kept, so it is drawn for real even while the frame is only noted.
    const bool wasNoting = renderer.cache->SetNoting(false);
    SDL_Texture* outerTarget = SDL_GetRenderTarget(renderer.device);
    const auto leave = [this, outerTarget, wasNoting](Painter* inner) {
        // Has to come first: the inner batch may still hold triangles meant for the new texture.
        inner->Flush();
        SDL_SetRenderTarget(renderer.device, outerTarget);
        renderer.cache->SetNoting(wasNoting);
    };
    Painter inner(renderer);
    // Used for its deleter alone, which frees nothing. Declared after `inner`, it runs while that
    // still exists, and also when `draw` throws.
    const std::unique_ptr<Painter, decltype(leave)> onLeaving(&inner, leave);

    SDL_SetRenderTarget(renderer.device, made.data->texture);
    SDL_SetRenderDrawColor(renderer.device, 0, 0, 0, 0);
    SDL_RenderClear(renderer.device);
    inner.Begin({made.Width(), made.Height()});
    draw(inner);
    return made;
}
