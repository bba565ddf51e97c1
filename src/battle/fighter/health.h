#pragma once

#include "battle/fighter/target_type.h"
#include "engine/base/math.h"

class GameObject;

/// What one hit does. The defaults are those of a power skill: it shakes, knocks down, hits once.
struct HitSpec {
    float damage = 0;
    /// The victim returns the attacking object to the pool, `timeDestroy` seconds later.
    bool isDestroyWhenHit = false;
    float timeDestroy = 0;
    /// An index into `GameManager::lstEffHit`, and how long that effect stays.
    int idEffHit = 0;
    float timeDesEffHit = 5;
    bool isShake = true;
    /// The strength of the camera's shake; it always lasts 0.3 s.
    float timeShaking = 0.2f;
    bool isHitFalling = true;
    /// Switches off the attacking object's own collider. Only the opponent honours it.
    bool isTurnOffColl = true;
};

/// Whatever a skill object can damage.
class IHealth {
public:
    virtual ~IHealth() = default;

    /// `attacker` is the object that hit, if there is one; the hit effect appears at `point`.
    virtual void TakeDamage(const HitSpec& hit, GameObject* attacker, Vec2 point) = 0;
    virtual TargetType GetTarget() const = 0;
};
