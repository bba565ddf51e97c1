#pragma once

#include "skills/base_skill.h"

/// A trail shown while its race runs at the foe; once the race has covered the fighters' distance,
/// its hit box jumps onto the foe.
class UltimateRedSkull : public BaseSkill {
protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;

private:
    Sequence Race();

    /// What races, and what the hit box shows when it lands.
    Ref<GameObject> trail, strike;
    float speed = 20;
    float timeDestroy = 1.5f;
    /// A foe this far away, or farther, is not reached.
    float maxDistance = 30;
    /// The owner rushes onto the foe with the trail.
    bool isFlash = false;
};
