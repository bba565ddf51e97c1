#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Animator;
class Skeleton;

/// An ally whom a power brings on beside its caster (skills/helper.xml). The power moves it, and
/// poses it through the animator's "isChargeSkill" and "isSkillPower".
class CharHelp : public Component {
public:
    void MoveToDir(Vec2 point, float seconds);
    void SetAnim(std::string_view parameter, bool value);
    /// Sets a bool parameter from text such as "true", or else a float one from text such as "1".
    void SetAnim(std::string_view parameter, std::string_view value, bool isBool);
    /// Shows an object after a delay.
    void ActiveObj(GameObject& object, float seconds);
    void SetSkin(std::string_view look);

    Ref<Animator> animator;
    Ref<Skeleton> skeletonRig;
    Ref<GameObject> effChargeSkill;

private:
    void Bind(Binder& layout) override;
};
