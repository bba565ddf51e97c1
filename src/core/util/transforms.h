#pragma once

#include "engine/scene/game_object.h"

/// Shorthands for placing, turning and scaling an object. "Location" is position and rotation.
namespace TransformExtenstions {

inline void SetXPosition(GameObject& t, float x) {
    t.SetPosition({x, t.Position().y});
}

inline void SetYPosition(GameObject& t, float y) {
    t.SetPosition({t.Position().x, y});
}

inline void SetXLocalPosition(GameObject& t, float x) {
    t.localPosition.x = x;
}

inline void SetYLocalPosition(GameObject& t, float y) {
    t.localPosition.y = y;
}

/// A flat world turns only about the axis out of the screen.
inline void SetZEulerAngle(GameObject& t, float degrees) {
    t.SetRotation(degrees);
}

inline void SetZLocalEulerAngle(GameObject& t, float degrees) {
    t.localRotation = degrees;
}

inline void SetXLocalScale(GameObject& t, float x) {
    t.localScale.x = x;
}

inline void SetYLocalScale(GameObject& t, float y) {
    t.localScale.y = y;
}

inline void SetUniformLocalScale(GameObject& t, float scale) {
    t.localScale = {scale, scale};
}

inline void CopyPosition(GameObject& t, const GameObject& target) {
    t.SetPosition(target.Position());
}

inline void CopyLocation(GameObject& t, const GameObject& target) {
    CopyPosition(t, target);
    t.SetRotation(target.Rotation());
}

inline void CopyLocalLocation(GameObject& t, const GameObject& target) {
    t.localPosition = target.localPosition;
    t.localRotation = target.localRotation;
}

inline void CopyLocalLocationAndScale(GameObject& t, const GameObject& target) {
    CopyLocalLocation(t, target);
    t.localScale = target.localScale;
}

inline void ResetLocation(GameObject& t) {
    t.SetPosition({});
    t.SetRotation(0);
}

inline void ResetLocalLocation(GameObject& t) {
    t.localPosition = {};
    t.localRotation = 0;
}

inline void ResetLocalLocationAndScale(GameObject& t) {
    ResetLocalLocation(t);
    t.localScale = {1, 1};
}

/// Under a parent that is flattened to nothing, the scale becomes 0.
inline void SetWorldScale(GameObject& t, Vec2 scale) {
    const Vec2 inherited = t.Parent() ? t.Parent()->WorldScale() : Vec2{1, 1};
    t.localScale = {Ratio(scale.x, inherited.x), Ratio(scale.y, inherited.y)};
}

inline void SetXWorldScale(GameObject& t, float x) {
    SetWorldScale(t, {x, t.WorldScale().y});
}

inline void SetYWorldScale(GameObject& t, float y) {
    SetWorldScale(t, {t.WorldScale().x, y});
}

inline void SetUniformWorldScale(GameObject& t, float scale) {
    SetWorldScale(t, {scale, scale});
}

inline void ResetWorldScale(GameObject& t) {
    SetUniformWorldScale(t, 1);
}

/// Puts `t` on the origin of `parent`, at the parent's scale.
inline GameObject& SetParentObj(GameObject& t, GameObject& parent) {
    t.SetParent(&parent);
    t.localPosition = {};
    t.localScale = {1, 1};
    return t;
}

/// Whether `t` lies to the right of `target`.
inline bool IsBetterXPos(const GameObject& t, const GameObject& target) {
    return t.Position().x > target.Position().x;
}

/// Mirrors it.
inline GameObject& ChangeXScale(GameObject& t) {
    t.localScale.x = -t.localScale.x;
    return t;
}

}  // namespace TransformExtenstions
