#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

class Animator;

/// The target of an animation event: sends the animator on its object back to a default clip.
class AnimEvent : public Component {
public:
    void EndScaleHit();

    std::string strAnimDefault;

private:
    void Bind(Binder& layout) override;
};

/// The target of an animation event: puts a card's animator back to its idle.
class ChangeAnimEvent : public Component {
public:
    void OnChangeIdle();

    Ref<Animator> anim;

private:
    void Bind(Binder& layout) override;
};

/// A backdrop layer that follows each sideways move of `transParent` by a share of it.
class BackgroundInfity : public Component {
public:
    Vec2 multiplier{};
    Ref<GameObject> transParent;
    /// Where the parent stood in the last step; the origin at first.
    Vec2 lastPosition{};

private:
    void Bind(Binder& layout) override;
    void Update() override;
};

/// Returns its object to the pool `time` seconds after each time it is shown.
class DestroyEff : public Component {
public:
    float time = 0;

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
};

namespace SkeletonHelpers {
/// Plays the clip on the skeleton at or below the object, and hands the object back.
GameObject& SetAnimation(GameObject& obj, std::string_view nameAnim, bool isLoop);
}  // namespace SkeletonHelpers
