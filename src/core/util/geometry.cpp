/*
 * Works out the turn from one position to another and scales sizes to the canvas. The overloads
 * for objects check both references, then hand their positions to the overload for vectors, which
 * holds the only angle formula.
 */
#include "core/util/geometry.h"

#include "engine/ui/canvas.h"

namespace Core::Util::Utils {
namespace {

constexpr Vec2 kReferenceScreen{800, 480};

}  // namespace

float GetZangleFromTwoPosition(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // Swapping x and y measures the angle from straight up: for a target to the right, AngleOf({0,
    // 1}) is 90 and the result -90.
    return -Get360Angle(AngleOf({way.y, way.x}));
}

float GetZangleFromTwoPosition(const Ref<GameObject>& from, const Ref<GameObject>& to) {
    return from && to ? GetZangleFromTwoPosition(from->Position(), to->Position()) : 0;
}

float GetYangleFromTwoPosition(const Ref<GameObject>& from, const Ref<GameObject>& to) {
    if (!from || !to) return 0;
    return GetZangleFromTwoPosition(Vec2{from->Position().x, 0}, Vec2{to->Position().x, 0});
}

float GetAngleFromTwoPosition(const Ref<GameObject>& from, const Ref<GameObject>& to, AXIS axis) {
    return axis == AXIS::X_AND_Y ? GetZangleFromTwoPosition(from, to)
                                 : GetYangleFromTwoPosition(from, to);
}

float GetYInVectorIntoTwoPoint(Vec2 a, Vec2 b, float x) {
    if (a.x == b.x) return b.y;
    const float slope = (a.y - b.y) / (a.x - b.x);
    return slope * x + (a.y - a.x * slope);
}

float ResizeWidth(float width) {
    // On a canvas 1600 wide, 400 becomes 800.
    return width * Canvas::Size().x / kReferenceScreen.x;
}

float ResizeHeight(float height) {
    return height * Canvas::Size().y / kReferenceScreen.y;
}

}  // namespace Core::Util::Utils
