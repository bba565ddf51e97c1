#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

class FighterBase;

/// What is seen of a fighter: the object that carries its skeleton, effects and anchors. The rules
/// move a fighter in jumps, let it stand a little above or below the floor and put it right inside
/// its foe; the body hides all that by gliding, keeping its soles on the floor and making room.
/// The fighter's own collider and its melee boxes stay where the rules have them.
class FighterBody : public Component {
public:
    /// The fighter has just jumped by `step`: the body follows within a few frames.
    void Lunge(Vec2 step);
    /// Holds the pose for a moment, once the blow has been seen to arrive.
    void HitStop(bool isHeavy);
    /// Where the side that faces the foe is about to be drawn.
    float FrontX() const;
    /// The dust of hitting the ground.
    void Thud();
    /// The two ends of a teleport.
    void Vanish();
    void Reappear();
    /// The burst in which one body replaces another.
    void Transform();
    /// Points spread evenly over the drawn body, in the world: trunk, limbs and head. None while
    /// the body is not drawn.
    std::vector<Vec2> Silhouette() const;

private:
    void Bind(Binder& layout) override;
    void LateUpdate() override;

    bool IsGrounded() const;
    Vec2 RestingOffset() const;
    void FollowHands();
    /// Where the charge glows gather, whether one is shown or not.
    Vec2 ChargePoint() const;
    void RaiseDust();
    void Puff(const Blueprint& effect, Vec2 at) const;
    Vec2 Soles() const;

    Ref<FighterBase> fighter;
    Blueprint stepDust, thudDust, blink, burst;
    /// From the fighter to the body, in the world: the part that stays, and the part that fades.
    Vec2 resting{}, lag{};
    bool isSettled = false;
    bool wasGrounded = true;
    float lastX = 0, sinceDust = 0;
    int stepsToFreeze = 0;
    float freezeSeconds = 0;
};
