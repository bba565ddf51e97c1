#pragma once

#include <string>

#include "engine/scene/component.h"

class Skeleton;

/// A friend of the hero (fighters/teammate.xml) who flies in, throws one strong shot at the
/// opponent and flies off.
class CharTeammates : public Component {
public:
    /// Starts the visit; its object must be shown.
    void Init();

    /// It is on the field.
    bool isActived = false;

private:
    void Bind(Binder& layout) override;
    void OnAttack();
    Sequence IEAction();

    Ref<Skeleton> skeletonAnimation;
    Ref<GameObject> posSkill;
    std::string animChargeSkill, animSkill;
};
