/*
 * Reads lines and their end caps from a layout and keeps a line's points. A cap stores no position
 * of its own: on entering, it looks up the line above it, takes the points in the object's own
 * space and moves its children to one end. That needs at least two points, which is what Bind asks
 * for.
 */
#include "engine/draw/line.h"

#include "engine/scene/binder.h"

REGISTER_ELEMENT("line", Line);
REGISTER_ELEMENT("cap", LineCap);

void Line::Bind(Binder& layout) {
    Effect::Bind(layout);
    if (std::vector<float> numbers; layout.Value("points", numbers)) {
        if (numbers.size() < 4 || numbers.size() % 2 != 0)
            layout.Fail("'points' needs pairs of x and y");
        points.clear();
        for (std::size_t i = 0; i < numbers.size(); i += 2)
            points.emplace_back(numbers[i], numbers[i + 1]);
    }
    if (Vec2 widths; layout.Value("width", widths)) {
        startWidth = widths.x;
        endWidth = widths.y;
    }
    layout.Value("world", useWorldSpace);
}

void Line::SetPoint(int index, Vec2 point) {
    // A gap is filled with the same point: index 4 on a line of two makes points 2, 3 and 4 alike.
    if (index >= PointCount()) points.resize(static_cast<std::size_t>(index) + 1, point);
    points.at(static_cast<std::size_t>(index)) = point;
}

std::vector<Vec2> Line::LocalPoints() const {
    std::vector<Vec2> local = points;
    if (useWorldSpace) {
        const Affine fromWorld = Object().WorldTransform().Inverse();
        for (Vec2& point : local) point = fromWorld.Apply(point);
    }
    return local;
}

void LineCap::Bind(Binder& layout) {
    std::string at = "start";
    layout.Value("at", at);
    if (at != "start" && at != "end") layout.Fail("'at' is start or end");
    if (!Object().GetComponentInParent<Line>()) layout.Fail("a cap belongs in a line");
    isAtEnd = at == "end";
}

void LineCap::Enter(Surroundings& around) const {
    const Line& line = *Object().GetComponentInParent<Line>();
    const std::vector<Vec2> points = line.LocalPoints();
    // Both directions follow the course, so a start cap faces into the line and an end cap out of
    // it.
    const Vec2 along = isAtEnd ? points.back() - points[points.size() - 2] : points[1] - points[0];
    const float width = isAtEnd ? line.endWidth : line.startWidth;
    if (width <= 0 || (isAtEnd && along == Vec2{})) around.tint.a = 0;
    around.transform = around.transform * Affine::Trs(isAtEnd ? points.back() : points[0],
                                                      AngleOf(along), Vec2(width));
}
