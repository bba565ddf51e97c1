#pragma once

#include <vector>

#include "engine/draw/visual.h"

/// A picture in the world, with its pivot on the object: `<sprite art="effects/spark" size="2"
/// color="deep*1.25 bright white*0.6"/>`. It may be a flip-book, repeat sideways and have a motion.
class Sprite : public Visual {
public:
    void Bind(Binder& layout) override;
    void Draw(Painter& painter) override;

    bool flipX = false;
    bool flipY = false;

private:
    void DrawRepeated(Painter& painter, Art picture, Color color) const;

    /// In world units: nothing for the art's own size, a width, or a width and a height.
    std::vector<float> size;
    std::vector<Art> frames;
    float framesPerSecond = 12;
    /// Degrees by which each coat is turned from the one before.
    float stagger = 0;
    bool isTiled = false;
    /// World units a second that a tiled picture drifts along x.
    float scroll = 0;
    SpriteMotion motion;
};
