#pragma once

#include <vector>

#include "skills/base_skill.h"

/// A creature that darts about the foe, harmless, and then dives on it. After `Init`, `Action`
/// sets it off.
class DragonSkillShot : public BaseSkill {
protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;

    /// Seconds from its start to its dive.
    float timeAtkTarget = 1.3f;
    /// A little short of the true figure, which bends its flight.
    float degreesPerRadian = 57;
    /// At the end of its dive it goes back to the pool instead of being destroyed.
    bool isHandedBack = false;

private:
    void Update() override;
    void FindTarget();
    Sequence DoAppearDragon();
    Sequence DoDisAppearDragon();

    /// Its speed is this many times the distance to each new point.
    float flySpeed = 3;
    float currentRotateSpeed = 10;
    /// Keeps to the hero's side of its target.
    bool isFlyAroundScreen = false;

    Vec2 target{};
    float currentSpeed = 0;
    float timeToReachTarget = 0;
    bool isActive = false;
    /// The dive has begun.
    bool isOut = false;
    SequenceHandle hops;
};

/// One of a group; `Init` alone sets it off.
class DragonSkillShot2 : public DragonSkillShot {
public:
    DragonSkillShot2();

protected:
    void OnInit() override;
};

/// A nest of creatures. It lets them all loose at once and then goes.
class SkillsPowerSnake : public Component {
public:
    /// `spec.damage` is a multiple of the owner's attack value.
    void InitSkill(Caster owner, const HitSpec& spec);

protected:
    void Bind(Binder& layout) override;

private:
    std::vector<Ref<DragonSkillShot2>> arrSnakes;
};
