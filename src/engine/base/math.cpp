/*
 * Supplies the geometry, angle and easing functions that are too long for the header. Angles are
 * in degrees outside and turned to radians only for the trigonometry. Most edge cases, such as
 * zero vectors and flat maps, give a plain fallback value instead of a division by zero.
 */
#include "engine/base/math.h"

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x), top = std::max(y, other.y);
    // Spans 0 to 4 and 6 to 10 would give a width of -2; it becomes 0, so Empty holds and Overlaps
    // is false.
    return {left, top, std::max(0.f, std::min(x + w, other.x + other.w) - left),
            std::max(0.f, std::min(y + h, other.y + other.h) - top)};
}

Rect Rect::Union(const Rect& other) const {
    const float left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + w, other.x + other.w) - left,
            std::max(y + h, other.y + other.h) - top};
}

Affine Affine::Trs(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 d = Direction(degrees);
    return {{d.x * scale.x, d.y * scale.x}, {-d.y * scale.y, d.x * scale.y}, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // An affine map takes centre to centre, so only the size needs work. A 2 by 2 square turned by
    // 45 degrees becomes about 2.83 wide.
    return Rect::Around(Apply(rect.Centre()), {std::abs(x.x) * rect.w + std::abs(y.x) * rect.h,
                                               std::abs(x.y) * rect.w + std::abs(y.y) * rect.h});
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return Translation(-origin);
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0, 0}};
    // Needs the finished axes: it is chosen so that the old origin maps back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}

Vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

float AngleOf(Vec2 v) {
    return glm::degrees(std::atan2(v.y, v.x));
}

float AngleBetween(Vec2 a, Vec2 b) {
    // The dot and cross products give the angle without normalizing: (1, 0) and (0, 2) give 0 and
    // 2, so 90. A zero vector gives 0.
    return std::abs(AngleOf({glm::dot(a, b), a.x * b.y - a.y * b.x}));
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) is 330. Rounding can yield `length` itself for a tiny negative value. The
    // length must be above zero.
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 the turn is 20, and back it is 340, so -20. A half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float deltaTime) {
    // The closed form of the spring, so that the result holds for any step length.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec2 offset = from - to;
    const Vec2 drift = (velocity + stiffness * offset) * deltaTime;
    // With smoothTime 0.5, a step of 0.25, an offset of 10 and no velocity, stiffness is 4, drift
    // 10 and decay 0.37, which leaves about 7.4. The caller must keep `velocity` between steps.
    const Vec2 nextOffset = (offset + drift) * decay;
    // The offset has changed side, so the target was passed: stop on it.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = {0, 0};
        return to;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return to + nextOffset;
}
