/*
 * Measures a widget's children first and places them afterwards. Arrange gathers the children,
 * anchors the floating ones at once and has Pack measure the rest, which for lines and grids also
 * records corners within the content. Pack and OuterSize call each other down the tree: the room
 * on offer goes in, and sizes with margins come back. Rectangles are written in Put, so PackLine
 * can measure a child twice before it is placed. Arrange handles one level, so grandchildren get
 * their rectangles when it runs on their own parent.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

namespace {

// Finite on purpose: a share of 0 of an infinite room would be NaN.
constexpr float kEndless = 1e6f;

bool Is(const Widget& widget, int axis, Length::Kind kind) {
    return widget.size.Along(axis).kind == kind;
}

}  // namespace

/// Objects without a widget are looked through.
void Layout::Gather(const GameObject& object, Items& items) {
    for (const auto& child : object.Children()) {
        // Skips the whole branch, so widgets below a hidden plain object are left out too.
        if (!child->ActiveSelf()) continue;
        if (auto* widget = child->GetComponent<Widget>()) {
            // The search stops at a widget, since what lies below it is arranged by that widget.
            // The pointer is borrowed from the tree.
            items.push_back({widget});
        } else {
            Gather(*child, items);
        }
    }
}

bool Layout::Floats(const Widget& parent, const Widget& child) {
    // In a stack the anchor says where the child sits, and the child still counts towards the
    // size. In the other flows an anchor takes the child out of the row, column or grid.
    return parent.flow != Flow::Stack && child.anchor;
}

Vec2 Layout::OuterSize(Widget& widget, Room room) {
    const Vec2 margin = widget.margin.Total();
    // The offer includes the margin, so it comes off here and is added back to the result. A room
    // smaller than the margin becomes 0 and not negative.
    room.size = glm::max(room.size - margin, 0.f);
    Vec2 least{};
    for (const int axis : {0, 1}) {
        const Length& length = widget.least.Along(axis);
        if (Is(widget, axis, Length::Kind::Fixed) || Is(widget, axis, Length::Kind::Share))
            continue;
        if (length.kind == Length::Kind::Fixed) least[axis] = length.value;
        if (length.kind == Length::Kind::Share) least[axis] = room.size[axis] * length.value;
    }
    for (const int axis : {0, 1}) {
        const Length& length = widget.size.Along(axis);
        switch (length.kind) {
        case Length::Kind::Fixed: room.size[axis] = length.value; break;
        // A share keeps the firmness it was offered: along an open axis it is measured by its
        // content and not as a part of kEndless.
        case Length::Kind::Share: room.size[axis] *= length.value; break;
        case Length::Kind::Auto: room.firm[axis] = false; break;
        case Length::Kind::Fill: break;
        }
        // A fixed length is firm even in a room that is not, so children that fill can rely on it.
        if (length.kind == Length::Kind::Fixed) room.firm[axis] = true;
    }
    // With both axes settled, the children cannot change the result and need not be measured.
    if (room.firm.x && room.firm.y) return room.size + margin;

    Items items;
    Gather(widget.Object(), items);
    std::erase_if(items, [&](const Item& item) { return Floats(widget, *item.widget); });
    // A least size is room for the children that fill; without them it would be an empty box.
    for (const int axis : {0, 1}) {
        if (std::ranges::none_of(items, [&](const Item& item) {
                return Is(*item.widget, axis, Length::Kind::Fill);
            })) {
            least[axis] = 0;
        }
    }
    Vec2 content = widget.OwnSize(room.size);
    if (!items.empty()) {
        const Vec2 padding = widget.padding.Total();
        content =
            glm::max(content, Pack(widget, items, {room.size - padding, room.firm}) + padding);
    }
    // Caps the content at the room. This is what makes the second, smaller offer in PackLine take
    // effect.
    if (widget.shrinks) content = glm::min(content, room.size);
    // Picks per axis: the room where it is firm, the content where it is not. With content 80x30,
    // room 200x100 and only x firm, the result is 200x30 before the least size and margin.
    return glm::max(glm::mix(content, room.size, room.firm), least) + margin;
}

Vec2 Layout::Pack(const Widget& parent, Items& items, const Room& room) {
    // PackLine and PackGrid count on at least one item: the first subtracts 1 from an unsigned
    // count, the second may divide by the count.
    if (items.empty()) return {};
    if (parent.flow == Flow::Grid) return PackGrid(parent, items, room);
    if (parent.flow != Flow::Stack) return PackLine(parent, items, room);
    Vec2 content{};
    for (Item& item : items) {
        item.size = OuterSize(*item.widget, room);
        content = glm::max(content, item.size);
    }
    return content;
}

Vec2 Layout::PackLine(const Widget& parent, Items& items, const Room& room) {
    const int along = parent.flow == Flow::Row ? 0 : 1;
    const int across = 1 - along;
    const auto fills = [&](const Item& item) {
        // Without a firm length there is nothing to divide, so a child that fills is then measured
        // like the others.
        return room.firm[along] && Is(*item.widget, along, Length::Kind::Fill);
    };
    const auto yields = [&](const Item& item) {
        return item.widget->shrinks && Is(*item.widget, along, Length::Kind::Auto);
    };

    float spare = room.size[along] - parent.gap[along] * static_cast<float>(items.size() - 1);
    float fillers = 0;
    float yielding = 0;
    for (Item& item : items) {
        if (fills(item)) {
            ++fillers;
            continue;
        }
        item.size = OuterSize(*item.widget, room);
        spare -= item.size[along];
        if (yields(item)) yielding += item.size[along];
    }

    Vec2 content{};
    for (Item& item : items) {
        Room share = room;
        if (fills(item)) {
            // With a room of 300, gaps of 10, one child of 80 and two that fill, spare is 300 - 20
            // - 80 = 200 and each filler is offered 100. A negative offer ends as 0 in OuterSize.
            share.size[along] = spare / fillers;
            item.size = OuterSize(*item.widget, share);
        } else if (spare < 0 && yields(item)) {
            // The factor is the same for all that yield, so larger children give up more: at a
            // ratio of -0.2, sizes of 100 and 50 are offered 80 and 40. Measuring again lets the
            // other axis adapt.
            share.size[along] = item.size[along] * (1 + Ratio(spare, yielding));
            item.size = OuterSize(*item.widget, share);
        }
        item.corner[along] = content[along];
        content[along] += item.size[along] + parent.gap[along];
        content[across] = std::max(content[across], item.size[across]);
    }
    // The loop adds a gap after the last item as well.
    content[along] -= parent.gap[along];
    for (Item& item : items) {
        // Aligns within the widest item, not the room; Arrange shifts the block as a whole by the
        // remaining slack.
        item.corner[across] = (content[across] - item.size[across]) * parent.align.at[across];
    }
    return content;
}

Vec2 Layout::PackGrid(const Widget& parent, Items& items, const Room& room) {
    const auto count = static_cast<float>(items.size());
    auto columns = static_cast<float>(parent.columns);
    Room cellRoom{room.size, {false, false}};
    if (columns > 0) {
        const Vec2 cells{columns, std::ceil(count / columns)};
        // Adding one gap makes every column a cell plus a gap: 320 wide with gaps of 10 and 3
        // columns gives 330 / 3 - 10 = 100.
        cellRoom = {(room.size + parent.gap) / cells - parent.gap, room.firm};
    }
    // Starting at 1 keeps the pitch above zero for empty cells when there is no gap.
    Vec2 cell{1, 1};
    for (Item& item : items) {
        item.size = OuterSize(*item.widget, cellRoom);
        cell = glm::max(cell, item.size);
    }
    const Vec2 pitch = cell + parent.gap;
    if (columns <= 0) columns = std::max(1.f, std::floor((room.size.x + parent.gap.x) / pitch.x));
    // An open width would yield columns by the thousand, and the content would be as wide as all
    // of them.
    if (!room.firm.x) columns = std::min(columns, count);

    float index = 0;
    for (Item& item : items) {
        const Vec2 place{std::fmod(index, columns), std::floor(index / columns)};
        item.corner = place * pitch + (cell - item.size) / 2.f;
        ++index;
    }
    return Vec2{columns, std::ceil(count / columns)} * pitch - parent.gap;
}

void Layout::Put(const Item& item, const Rect& box, Vec2 spot) {
    const Vec2 corner = box.Min() + (box.Size() - item.size) * spot;
    item.widget->rect = item.widget->margin.Inside({corner.x, corner.y, item.size.x, item.size.y});
}

void Layout::Anchor(Widget& widget, const Rect& box) {
    Put({&widget, OuterSize(widget, {box.Size()})}, box, widget.anchor.value_or(Spot{}).at);
}

Vec2 Layout::Arrange(Widget& parent, int openAxis) {
    Items items;
    Gather(parent.Object(), items);
    // The predicate runs once per item, so it can place a floating child while it removes it. Such
    // a child is anchored in the full box, padding included.
    std::erase_if(items, [&](const Item& item) {
        const bool floats = Floats(parent, *item.widget);
        if (floats) Anchor(*item.widget, parent.Box());
        return floats;
    });

    const Rect box = parent.padding.Inside(parent.Box());
    Room room{box.Size()};
    if (openAxis != kNoAxis) {
        room.size[openAxis] = kEndless;
        room.firm[openAxis] = false;
    }
    const Vec2 content = Pack(parent, items, room);
    Vec2 slack = box.Size() - content;
    // Content longer than an open axis begins at the start of the box; a negative slack would push
    // its first items out by the alignment.
    if (openAxis != kNoAxis) slack[openAxis] = std::max(0.f, slack[openAxis]);

    for (const Item& item : items) {
        if (parent.flow == Flow::Stack) {
            Put(item, box, item.widget->anchor.value_or(parent.align).at);
        } else {
            const Vec2 corner = box.Min() + slack * parent.align.at + item.corner;
            Put(item, {corner.x, corner.y, 0, 0}, {0, 0});
        }
    }
    return content + parent.padding.Total();
}
