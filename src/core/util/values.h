/*
 * Offers stateless helpers for ranges, rounding and flat vectors, each working only on its
 * arguments and returning a new value. The helpers differ mainly in how they treat the edge of a
 * range and the sign of a number, so check both before swapping one for another. The projections
 * onto a line build on the one onto an axis through the origin.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

#include "engine/base/math.h"

// Small arithmetic on numbers and points.

namespace Ext {

inline float HypotenuseLength(float a, float b) {
    return std::hypot(a, b);
}

inline float ClampAngle(float angle, float min, float max) {
    // Takes off a single turn, keeping the sign: 400 becomes 40 and -400 becomes -40, but 800 only
    // 440. `min` must not exceed `max` in the clamp that follows.
    if (std::abs(angle) > 360) angle -= std::copysign(360.f, angle);
    return std::clamp(angle, min, max);
}

inline float Unsigned(float value) {
    return std::abs(value);
}

inline bool CheckInRange(Vec2 origin, Vec2 target, float distance) {
    // A target at exactly `distance` is out of range, unlike the bounds of the two checks below,
    // which belong to theirs.
    return glm::distance(origin, target) < distance;
}

inline bool CheckInRangeX(Vec2 origin, float min, float max) {
    return origin.x >= min && origin.x <= max;
}

inline bool CheckInRangeY(Vec2 origin, float min, float max) {
    return origin.y >= min && origin.y <= max;
}

}  // namespace Ext

namespace NumbericExtensions {

/// Drops all decimals after the first `tail`.
inline float Cut(float value, int tail) {
    const float scale = std::pow(10.f, static_cast<float>(tail));
    // Truncation goes toward zero on both sides: with a `tail` of 1, 1.29 gives 1.2 and -1.29
    // gives -1.2.
    return std::trunc(value * scale) / scale;
}

inline bool IsEven(int value) {
    return value % 2 == 0;
}

inline bool IsOdd(int value) {
    // The remainder of a negative odd number is -1, so a comparison with 1 would miss it.
    return !IsEven(value);
}

template <class T>
T Clamp(const T& value, const T& min, const T& max) {
    return value < min ? min : std::min(value, max);
}

}  // namespace NumbericExtensions

namespace ValueExtensions {

inline bool IsSimiliar(float a, float b, float precision) {
    // The limit itself passes here but not in `IsDifferanceLessThan`, so equal numbers with a
    // precision of 0 are similar, yet not less than 0 apart.
    return std::abs(a - b) <= precision;
}

inline bool IsDifferanceLessThan(float a, float b, float precision) {
    return std::abs(a - b) < precision;
}

inline bool AlmostEquals(float a, float b) {
    return IsSimiliar(a, b, std::numeric_limits<float>::denorm_min());
}

/// `lower` always belongs to the range, `upper` only if `inclusive`.
inline bool Between(float number, float lower, float upper, bool inclusive = false) {
    return number >= lower && (inclusive ? number <= upper : number < upper);
}

inline float AddMoreValue(float number, float add) {
    return number + add;
}

/// Halves go away from zero. `T` is `float` or `int`, as for the next two; each works in single
/// precision, and an integer's result is cut toward zero.
template <class T>
T RoundToMultiple(T value, T multiple) {
    const auto v = static_cast<float>(value);
    const auto m = static_cast<float>(multiple);
    // Half a multiple is added away from zero before cutting back toward it: for multiples of 5, 8
    // gives 10 and -7.5 gives -10. `multiple` must not be 0.
    return static_cast<T>(v >= 0 ? std::floor((v + m / 2) / m) * m
                                 : std::ceil((v - m / 2) / m) * m);
}

template <class T>
T FloorToMultiple(T value, T multiple) {
    const auto m = static_cast<float>(multiple);
    // Goes down, not toward zero: -7 by 5 gives -10, where `CeilToMultiple` gives -5.
    return static_cast<T>(std::floor(static_cast<float>(value) / m) * m);
}

template <class T>
T CeilToMultiple(T value, T multiple) {
    const auto m = static_cast<float>(multiple);
    return static_cast<T>(std::ceil(static_cast<float>(value) / m) * m);
}

}  // namespace ValueExtensions

namespace VectorExtensionMethods {

inline Vec2 WithAddX(Vec2 v, float x) {
    return {v.x + x, v.y};
}

inline Vec2 WithAddY(Vec2 v, float y) {
    return {v.x, v.y + y};
}

inline Vec2 ChangeX(Vec2 v, float x) {
    return {x, v.y};
}

inline Vec2 ChangeY(Vec2 v, float y) {
    return {v.x, y};
}

inline Vec2 ComponentwiseMultiply(Vec2 v, Vec2 by) {
    return v * by;
}

inline Vec2 CenterOfVectors(std::span<const Vec2> points) {
    // Without points the division below would be by zero, so the origin stands in.
    if (points.empty()) return {};
    return std::accumulate(points.begin(), points.end(), Vec2{}) /
           static_cast<float>(points.size());
}

inline Vec2 NearestPointOnAxis(Vec2 axis, Vec2 point, bool isNormalized = false) {
    if (!isNormalized) axis = Normalized(axis);
    // The projection holds only for an axis of length 1. For the point (3, 4), the axis (2, 0) is
    // first shortened to (1, 0) and gives (3, 0); passed as already normalized it would give (12,
    // 0).
    return axis * glm::dot(point, axis);
}

inline Vec2 NearestPointOnLine(Vec2 direction, Vec2 point, Vec2 pointOnLine,
                               bool isNormalized = false) {
    // Moves the line onto the origin, projects, and moves the result back.
    return pointOnLine + NearestPointOnAxis(direction, point - pointOnLine, isNormalized);
}

}  // namespace VectorExtensionMethods
