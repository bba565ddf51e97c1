#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/draw/painter.h"
#include "engine/ui/type/paragraph.h"

/// A paragraph's letters, outline and shadow as one texture.
struct Lettering {
    Texture texture;
    /// What the texture covers, from the paragraph's top left corner.
    Rect area{};
    float pixelScale = 0;

    static Lettering Make(Painter& painter, const Paragraph& paragraph, const TextStyle& style,
                          Color color, float pixelScale);
};
