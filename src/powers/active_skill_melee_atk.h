#pragma once

#include "engine/time/sequence.h"
#include "powers/base_active_skill.h"

/// The melee slot. Each start is one press of a combo, which turns and steps the fighter towards
/// its foe; the animator plays the strike and opens its hit boxes. The opponent's slot also decides
/// whether its combo goes on.
class ActiveSkill_MeleeAtk : public BaseActiveSkill {
public:
    /// The step of one press along x.
    float GetPosInc() const;

protected:
    void OnStarted() override;
    void OnEnded() override;

private:
    Sequence IERestart();
    Sequence IEDelayReset();
};
