/*
 * Works out the slices' layout, the weighted draw, the easing of a turn and the contact between
 * pegs and pointer. The results depend on the arguments and the geometry alone, with no state kept
 * between calls. The pointer's three angle methods share one clearance, the peg's radius plus the
 * pointer's half width.
 */
#include "menu/rewards/wheel/wheel_maths.h"

#include <numeric>

namespace Q3::MiniGames {

namespace {

constexpr Vec2 kDown{0, -1};

float Sum(std::span<const float> weights) {
    return std::accumulate(weights.begin(), weights.end(), 0.f);
}

/// How far from the axis the pointer's tip leaves the pegs' circle, and at what height.
Vec2 Parting(const PointerGeometry& shape) {
    const float m = shape.pivotRadius;
    const float k = shape.pegOrbit;
    // This is where the pegs' circle meets the tip's circle about the pivot. With a pivot at 100,
    // pegs at 80 and a reach of 60, y is 12800 / 200 = 64 and x is 48; std::abs keeps the root
    // real when the circles do not meet.
    const float y = (m * m + k * k - shape.reach * shape.reach) / (2 * m);
    return {std::sqrt(std::abs(k * k - y * y)), y};
}

float AtanDegrees(float ratio) {
    return glm::degrees(std::atan(ratio));
}

}  // namespace

std::vector<SliceSpan> LayOutSlices(std::span<const float> weights, bool equalDistribution) {
    const float total = equalDistribution ? static_cast<float>(weights.size()) : Sum(weights);
    std::vector<SliceSpan> spans;
    for (const float weight : weights) {
        const float size = (equalDistribution ? 1 : weight) * 360 / total;
        // Weights 1 and 3 give sizes 90 and 270, starting at -45 and 45; equal distribution gives
        // 180 each, starting at -90 and 90.
        spans.push_back({spans.empty() ? -size / 2 : spans.back().start + spans.back().size, size});
    }
    return spans;
}

int RandomElement(std::span<const float> weights, float draw) {
    float rest = Sum(weights) * draw;
    for (int index = 0; const float weight : weights) {
        if (rest < weight) return index;
        rest -= weight;
        ++index;
    }
    return 0;
}

float WheelTurn::AngleAt(float elapsed) const {
    constexpr float kSnapDegrees = 0.5f;
    const float t = Clamp01(elapsed / seconds);
    const float s = speedUpSeconds / seconds;
    // The two curves meet at s. For 4 seconds with 1 of speeding up and a friction of 2, s is
    // 0.25, and after 2 seconds eased is about 0.67. With no speeding up s is 0, and the first
    // curve, which divides by it, is not reached.
    const float eased = t < s ? s * std::pow(t / s, friction)
                              : s + (1 - s) * (1 - std::pow(1 - (t - s) / (1 - s), friction));
    // The snap returns exactly from + by, the value that IsOverAt compares with.
    return std::abs((1 - eased) * by) <= kSnapDegrees ? from + by : from + eased * by;
}

float GetElasticOut(float t, float from, float to, float amplitude, float period) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    const float change = DeltaAngle(from, to);
    if (period == 0) period = 0.3f;
    float phase = period / 4;
    // An amplitude below the way would put asin outside its domain, so the way itself is used;
    // either phase makes the curve start at `from`.
    if (amplitude == 0 || amplitude < std::abs(change)) {
        amplitude = change;
    } else {
        phase = period / (2 * kPi) * std::asin(change / amplitude);
    }
    const float swing = std::sin((t - phase) * 2 * kPi / period);
    return from + change + std::exp2(-10 * t) * amplitude * swing;
}

float PointerGeometry::SelectorMaxAngle() const {
    return AngleBetween(kDown, Parting(*this) - Vec2{0, pivotRadius}) +
           AtanDegrees((pegRadius + halfWidth) / reach);
}

float PointerGeometry::WheelMaxAngleForKnot() const {
    return AtanDegrees((pegRadius + halfWidth + Parting(*this).x) / pegOrbit);
}

std::optional<float> PointerGeometry::Lean(float pegAngle) const {
    const float clearance = halfWidth + pegRadius;
    const Vec2 pivot{0, pivotRadius};
    const Vec2 toPeg = Direction(90 + pegAngle) * pegOrbit - pivot;
    // A pivot at 100 and a clearance of 5 count the peg as arrived about 2.9 degrees before the
    // top.
    const bool hasArrived = pivotRadius * std::sin(glm::radians(pegAngle)) > -clearance;
    if (!hasArrived || glm::length(toPeg) > reach + pegRadius) return std::nullopt;

    const Vec2 toTip = toPeg + Normalized({toPeg.y, -toPeg.x}) * clearance;
    return std::copysign(AngleBetween(kDown, toTip), toTip.x);
}

}  // namespace Q3::MiniGames
