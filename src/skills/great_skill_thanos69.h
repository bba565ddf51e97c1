#pragma once

#include <vector>

#include "battle/fighter/caster.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

/// An arsenal that slides in above the foe, rains twenty weapons on it and leaves. It needs no
/// `Init`: the weapons' hits are its own affair.
class GreatSkillThanos69 : public Component {
public:
    void Action(Caster caster);

protected:
    void Bind(Binder& layout) override;

private:
    Sequence DelayThanos(Caster caster);
    Vec2 DrawLaunchPoint() const;

    std::vector<Ref<GameObject>> weapont;
    Blueprint prefab;
};
