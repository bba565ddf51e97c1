/*
 * Draws one picture, once for each coat, in a pose that follows from the sprite's age. Bind reads
 * the layout, and Draw picks the picture, works out its scale and gives each coat to the painter,
 * by way of DrawRepeated when tiled. No state is advanced between draws: frame, pose and drift all
 * come from Age().
 */
#include "engine/draw/sprite.h"

#include "engine/scene/binder.h"

REGISTER_ELEMENT("sprite", Sprite);

void Sprite::Bind(Binder& layout) {
    Visual::Bind(layout);
    layout.Value("size", size);
    layout.Value("flipX", flipX);
    layout.Value("flipY", flipY);
    layout.Value("frames", frames);
    layout.Value("fps", framesPerSecond);
    layout.Value("stagger", stagger);
    if (layout.Value("tiled", isTiled)) layout.Value("scroll", scroll);
    motion.Bind(layout);
}

void Sprite::Draw(Painter& painter) {
    const float age = Age();
    const SpriteMotion::Pose pose = motion.At(age, seed);
    const Art picture = frames.empty()
                            ? TonedArt()
                            : frames[ToInt<std::size_t>(age * framesPerSecond) % frames.size()];
    if (!picture || pose.alpha <= 0) return;
    painter.Fade(pose.alpha);
    painter.Transform(kWorldToArt * pose.transform * kArtToWorld);

    const Vec2 own = picture.Bounds().Size() / kArtUnitsPerWorldUnit;
    Vec2 scale(size.empty() ? 1 : size[0] / own.x);
    // A width alone scales both axes, which keeps the proportions: size 2 on art 4 units wide
    // gives 0.5 for each.
    if (size.size() > 1) scale.y = size[1] / own.y;
    scale *= Vec2{flipX ? -1 : 1, flipY ? -1 : 1};
    if (motion.IsMirrored(age)) scale.x = -scale.x;

    const Affine base = painter.CurrentTransform();
    float angle = 0;
    for (const Coat& coat : coats) {
        painter.SetTransform(base * Affine::Trs({}, angle, scale * coat.size));
        const Color color = Dip(painter, coat);
        if (isTiled) {
            DrawRepeated(painter, picture, color);
        } else {
            painter.Draw(picture, color);
        }
        angle += stagger;
    }
}

void Sprite::DrawRepeated(Painter& painter, Art picture, Color color) const {
    const Rect view = painter.VisibleArea();
    Rect tile = picture.Bounds();
    const float drift = Age() * scroll * kArtUnitsPerWorldUnit;
    // Starts at or just left of the view's edge. With the view at -100, a tile at -20, 40 wide,
    // and a drift of 10, Repeat gives 30 and the row begins at -130.
    tile.x = view.x - Repeat(view.x - tile.x - drift, tile.w);
    for (; tile.x < view.x + view.w; tile.x += tile.w) painter.Draw(picture, tile, color);
}
