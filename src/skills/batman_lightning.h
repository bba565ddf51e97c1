#pragma once

#include <vector>

#include "engine/scene/blueprint.h"
#include "skills/base_skill.h"

/// A bullet that flies at the foe, sticks to it and shocks it four times.
class BatmanLightning : public BaseSkill {
protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;
    void OnDisable() override;

private:
    void Update() override;
    Sequence TurnOnColider();

    /// The arcs to the foe, hidden until the bullet sticks.
    Ref<GameObject> lines;
    /// What is left crackling on the foe afterwards.
    Blueprint instantLightning;
    /// Degrees a second, once it is fired.
    float spin = 0;
    /// It is turned at its foe as it is set up.
    bool isRotation = false;
    /// For one hero's ultimate: turned that way, it is also turned over while it stands right of
    /// its foe.
    bool isUltimateDeadPool = false;
    /// The hero's is turned upside down from the right side.
    bool isCheckChangeScale = false;

    Tween flight;
    bool isMove = false, isFollow = false, hasCrackled = false;
};
