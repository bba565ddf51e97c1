#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/widget.h"

/// Works out rectangles. Sizes are asked for from the top down and answered from the bottom up, and
/// hidden children take no room.
class Layout {
public:
    static constexpr int kNoAxis = -1;

    /// Places a widget by its anchor in `box`.
    static void Anchor(Widget& widget, const Rect& box);
    /// Places the children of a widget that has its own rectangle, and gives the size that they
    /// take with the padding. Along `openAxis` they have all the room they want.
    static Vec2 Arrange(Widget& parent, int openAxis = kNoAxis);

private:
    /// The space on offer, and along which axes it is firm, so that "fill" may take all of it.
    struct Room {
        Vec2 size{};
        glm::bvec2 firm{true, true};
    };
    /// A child with its size, margin included, and its corner within the content.
    struct Item {
        Widget* widget = nullptr;
        Vec2 size{};
        Vec2 corner{};
    };
    using Items = std::vector<Item>;

    static void Gather(const GameObject& object, Items& items);
    static bool Floats(const Widget& parent, const Widget& child);
    static Vec2 OuterSize(Widget& widget, Room room);
    static Vec2 Pack(const Widget& parent, Items& items, const Room& room);
    static Vec2 PackLine(const Widget& parent, Items& items, const Room& room);
    static Vec2 PackGrid(const Widget& parent, Items& items, const Room& room);
    static void Put(const Item& item, const Rect& box, Vec2 spot);
};
