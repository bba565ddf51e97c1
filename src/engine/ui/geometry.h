#pragma once

#include <string_view>

#include "engine/base/math.h"

/// A width or a height: "120", "40%" of the parent, "fill" for the room that is left, or "auto"
/// for what the content needs.
struct Length {
    enum class Kind { Auto, Fixed, Share, Fill };

    static Length Pixels(float pixels) { return {Kind::Fixed, pixels}; }

    Kind kind = Kind::Auto;
    float value = 0;
};

/// Two lengths, or one for both.
struct Extent {
    Length width;
    Length height;

    static Extent Pixels(Vec2 size) { return {Length::Pixels(size.x), Length::Pixels(size.y)}; }
    static Extent Fill() { return {{Length::Kind::Fill}, {Length::Kind::Fill}}; }

    const Length& Along(int axis) const { return axis == 0 ? width : height; }
};

/// Space around a box: "all", "x y" or "left top right bottom".
struct Edges {
    Vec2 before{};
    Vec2 after{};

    Vec2 Total() const { return before + after; }
    Rect Inside(const Rect& box) const {
        return {box.x + before.x, box.y + before.y, box.w - Total().x, box.h - Total().y};
    }
};

/// A place in a box, from (0, 0) at the top left to (1, 1): "center", "top", "bottom-left" and so
/// on, or two fractions.
struct Spot {
    Vec2 at{0.5f, 0.5f};
};

/// How a widget places its children: each by its anchor, or one after the other.
enum class Flow { Stack, Row, Column, Grid };

bool ParseText(std::string_view text, Length& value);
bool ParseText(std::string_view text, Extent& value);
bool ParseText(std::string_view text, Edges& value);
bool ParseText(std::string_view text, Spot& value);
bool ParseText(std::string_view text, Flow& value);

/// Reads an enumeration from `keywords`, which lists its members in order, separated by spaces.
int KeywordIndex(std::string_view text, std::string_view keywords);

template <class E>
bool ParseKeyword(std::string_view text, std::string_view keywords, E& value) {
    const int index = KeywordIndex(text, keywords);
    if (index >= 0) value = static_cast<E>(index);
    return index >= 0;
}
