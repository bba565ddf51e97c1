// The lucky wheel's geometry and motion, apart from its screen. The centre is the origin, y is up,
// the pointer hangs from the top, and the wheel turns the pegs past it towards -x.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Q3::MiniGames {

/// Where a slice lies: the wheel's angle at which its first edge is under the pointer, and how
/// many degrees it lasts.
struct SliceSpan {
    float start = 0;
    float size = 0;
};

/// The slices side by side, with the middle of the first under the pointer.
std::vector<SliceSpan> LayOutSlices(std::span<const float> weights, bool equalDistribution);

/// The slice that a draw from 0 to 1 falls in.
int RandomElement(std::span<const float> weights, float draw);

/// A turn of the wheel that speeds up briefly and then runs out.
struct WheelTurn {
    float from = 0;
    float by = 0;
    float seconds = 1;
    float speedUpSeconds = 0;
    float friction = 1;

    /// Within half a degree of its end it snaps there.
    float AngleAt(float elapsed) const;
    bool IsOverAt(float elapsed) const { return AngleAt(elapsed) == from + by; }
};

/// A spring's way from one angle to another, for `t` from 0 to 1. A period of 0 is 0.3; an
/// amplitude of 0, or one smaller than the way, is the way.
float GetElasticOut(float t, float from, float to, float amplitude, float period);

/// The pointer and the pegs that flick it.
struct PointerGeometry {
    float pivotRadius = 0;  ///< from the centre
    float reach = 0;        ///< from its pivot to its tip
    float halfWidth = 0;
    float pegOrbit = 0;  ///< from the centre
    float pegRadius = 0;

    /// How far a peg can push the pointer aside.
    float SelectorMaxAngle() const;
    /// How far past the top a peg still holds it.
    float WheelMaxAngleForKnot() const;
    /// The pointer's angle as it leans on a peg that is so many degrees past the top; nothing if
    /// they do not touch.
    std::optional<float> Lean(float pegAngle) const;
};

}  // namespace Q3::MiniGames
