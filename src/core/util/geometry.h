#pragma once

#include "engine/base/math.h"
#include "engine/scene/game_object.h"

namespace Core::Util::Utils {

/// The turn, in -360..0, that points an upright picture at `to`: 0 straight above, -90 to the
/// right. It is 0 when either object is gone.
float GetZangleFromTwoPosition(const Ref<GameObject>& from, const Ref<GameObject>& to);
float GetZangleFromTwoPosition(Vec2 from, Vec2 to);
/// The same for the ground plane, in which a flat world has only left and right.
float GetYangleFromTwoPosition(const Ref<GameObject>& from, const Ref<GameObject>& to);

enum class AXIS { X_AND_Y, X_AND_Z };
float GetAngleFromTwoPosition(const Ref<GameObject>& from, const Ref<GameObject>& to,
                              AXIS axis = AXIS::X_AND_Y);

inline float Get360Angle(float angle) {
    return Repeat(angle, 360);
}

inline float Get2DRotationToward(Vec2 target, Vec2 from) {
    return AngleOf(target - from);
}

/// The height at `x` of the line through `a` and `b`; that of `b` if the line is upright.
float GetYInVectorIntoTwoPoint(Vec2 a, Vec2 b, float x);

/// The units digit.
inline int demhieuso(int number) {
    return number >= 10 ? number % 10 : number;
}

/// The number of tens.
inline int demhangchuc(int number) {
    return number >= 10 ? number / 10 : 0;
}

/// From a size on a screen of 800x480 to the same share of the canvas.
float ResizeWidth(float width);
float ResizeHeight(float height);

}  // namespace Core::Util::Utils

namespace Utils = Core::Util::Utils;
