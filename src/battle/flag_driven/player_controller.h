#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/scene/blueprint.h"

class Animator;
class Skeleton;

/// The state of the scene's `PlayerController`, for whatever else wants to read or set it.
class StateManager : public Core::Singleton<StateManager> {
public:
    bool isOnGround = true;
    bool isSkill1 = false, isAttack = false, isChargeSkill = false, isPowerSkill = false;
    bool isHit = false, isFalling = false, isStandUp = false, isDie = false;
    bool isTransform = false, isTeleport = false, isBlock = false;
    /// It stands to the right of its target.
    bool isScalecheck = false;
};

/// Switches one side of a figure between its punch box and its kick box.
class HandleDameColliders : public Component {
public:
    void ActiveCollider(int id, bool punch);
    void CloseAllCollider();

private:
    void Bind(Binder& layout) override;

    std::vector<Ref<GameObject>> collPunchs, collKicks;
};

/// A figure that only acts its moves out: no health, ki or slots, just flags that time out and an
/// animator that follows them. A layout's buttons can drive it; the fight's hero does not use it.
class PlayerController : public Core::Singleton<PlayerController> {
public:
    void OnHit();
    void OnHitFalling();
    void OnSkill1();
    void OnTeleport();
    void OnTransform();
    void OnSkillSpecial1(int id);

    /// Whom it faces: the fight's opponent, unless the layout names another.
    Ref<GameObject> target;
    int timePressed = 0;

private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& contact) override;
    void OnCollisionExit(const Collision& contact) override;

    void UpdateAnimator();
    void RunTimers();
    void SlideLeft(float distance, float seconds);
    Sequence IETeleport();

    Ref<StateManager> stateManager;
    Ref<Animator> anim;
    Ref<Skeleton> skeletonRig;
    Ref<GameObject> effHandL, effHandR;
    Blueprint objSkill1Eff;
    float attackMeleeTimer = 0, atkSkill1Timer = 0, powerSkill1Timer = 0, transformTimer = 0;
    float hitNormalTimer = 0, hitfallingTimer = 0, standUpTimer = 0;
};
