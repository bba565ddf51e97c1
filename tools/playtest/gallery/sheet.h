#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/renderer.h"

class Driver;

/// A part of `playtest gallery`, run in a process of its own with a bare game launched:
/// `const Register<GallerySection> section{{"icons", ShowIcons}};`
struct GallerySection {
    std::string name;
    std::function<void(Driver&)> run;
};

/// Pictures in a grid of equal cells, over as many pages as they need.
struct Sheet {
    static constexpr glm::ivec2 kPageSize{1920, 1080};

    /// Calls `paint` for each cell, with the origin on its corner and clipped to it. Under `--out`
    /// the pages are saved as NAME-1.png and so on.
    std::vector<Pixels> Draw(Renderer& renderer, int count,
                             const std::function<void(Painter&, int)>& paint) const;
    Rect Cell() const { return {0, 0, kPageSize.x * 1.f / columns, kPageSize.y * 1.f / rows}; }
    /// Where the nth cell lies on its page.
    Vec2 Corner(int index) const;
    /// Writes along the bottom of the cell being painted.
    void Caption(Painter& painter, std::string_view text) const;

    std::string name;
    int columns = 1;
    int rows = 1;
};
