#pragma once

#include "skills/base_skill.h"

/// A missile that steers at the foe from `Init` on, for two seconds. It hits only within half a
/// unit of the foe's hip. The spawner sets its three numbers before `Init`.
class FindAndKillEnemy : public BaseSkill {
public:
    /// The heading at launch, in degrees.
    float gocbay = 0;
    /// The flight speed, and the turn in degrees a second while it flies across its target.
    float velo = 15, velospeed = 600;

protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    /// It sounds; it is under way from `Init` on.
    void OnAction() override { PlaySound(); }

    /// It steers only at a foe within this distance of the origin, along both axes.
    float steeringBound = 20;

private:
    void Update() override;

    bool isFlying = false;
    float age = 0;
    float turnRate = 0;
    Vec2 velocity{};
};

class UpdateDragon : public FindAndKillEnemy {
public:
    UpdateDragon() { steeringBound = 10; }
};
