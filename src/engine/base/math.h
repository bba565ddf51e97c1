#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// An axis-aligned rectangle, given by its least corner and its size.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + w, y + h}; }
    Vec2 Size() const { return {w, h}; }
    Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
    Rect Grown(float by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map: a point p goes to `x * p.x + y * p.y + origin`. A positive angle turns +x
/// towards +y, which is anticlockwise in the world (y up) and clockwise on a screen (y down).
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine Translation(Vec2 by) { return {{1, 0}, {0, 1}, by}; }
    static Affine Scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}, {0, 0}}; }
    static Affine Rotation(float degrees) { return Trs({0, 0}, degrees, {1, 1}); }
    /// Scales, then turns, then moves.
    static Affine Trs(Vec2 position, float degrees, Vec2 scale);

    Vec2 ApplyToVector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Apply(Vec2 p) const {
        return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y};
    }
    /// The smallest rectangle that holds the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A map that flattens the plane has no inverse; it then only undoes the move.
    Affine Inverse() const;
    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Blends from `a` to `b`; the factor is clamped to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// `part / whole`, or 0 when there is no whole.
inline float Ratio(float part, float whole) {
    return whole == 0 ? 0.f : part / whole;
}

/// Truncates towards zero and saturates; not-a-number gives 0.
template <class Int = int>
Int ToInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

/// Rounds to the nearest integer, halves to the even neighbour, and saturates.
template <class Int = int>
Int RoundToInt(double value) {
    return ToInt<Int>(std::nearbyint(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

/// The unit vector along `v`; the zero vector stays zero.
Vec2 Normalized(Vec2 v);
/// The unit vector at an angle from +x.
Vec2 Direction(float degrees);
/// The angle of `v` from +x, in -180..180.
float AngleOf(Vec2 v);
/// The unsigned angle between two vectors, in 0..180.
float AngleBetween(Vec2 a, Vec2 b);
/// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
/// A critically damped spring that reaches `to` in about `smoothTime` and never overshoots.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float deltaTime);
