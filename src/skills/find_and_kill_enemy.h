#pragma once

#include <vector>

#include "engine/base/color.h"
#include "skills/base_skill.h"

/// A missile that steers at the foe from `Init` on, for two seconds. It hits only within half a
/// unit of the foe's hip. The spawner sets its three numbers before `Init`.
class FindAndKillEnemy : public BaseSkill {
public:
    /// The heading at launch, in degrees.
    float gocbay = 0;
    /// The flight speed, and the turn in degrees a second while it flies across its target.
    float velo = 15, velospeed = 600;

    /// Gives the missile the glow of that look and shows only that look's particles. A number
    /// without a glow or particles leaves those as they are.
    void SetColor(int look);

protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    /// It sounds; it is under way from `Init` on.
    void OnAction() override { PlaySound(); }

    /// It steers only at a foe within this distance of the origin, along both axes.
    float steeringBound = 20;

private:
    void Update() override;

    /// The glows that `SetColor` chooses from, and the particles of each look.
    std::vector<Color> materials;
    std::vector<Ref<GameObject>> particle;

    bool isFlying = false;
    float age = 0;
    float turnRate = 0;
    Vec2 velocity{};
};

class UpdateDragon : public FindAndKillEnemy {
public:
    UpdateDragon() { steeringBound = 10; }
};
