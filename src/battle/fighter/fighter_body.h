#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/skeleton.h"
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
    /// the body is not drawn. A piece whose box `isWanted` turns down is left out.
    std::vector<Vec2> Silhouette(const std::function<bool(const Rect&)>& isWanted = {}) const;
    /// Puts the charge anchor on the leading hand as the last step left it. The step only notes
    /// where that is, and places the anchor itself while something is held there.
    void PlaceCharge();

private:
    void Bind(Binder& layout) override;
    void LateUpdate() override;

    static bool IsGrounded(Vec2 position);
    Vec2 RestingOffset() const;
    /// Where the body rests with the two fighters at these places.
    Vec2 RestingOffset(const FighterBase& foe, Vec2 position, Vec2 foePosition) const;
    /// Keeps the glows on the hands, with the body where it now stands.
    void FollowHands(const Affine& bodyToWorld);
    void RaiseDust(Vec2 position);
    void Puff(const Blueprint& effect, Vec2 at) const;
    Vec2 Soles() const;

    Ref<FighterBase> fighter;
    Blueprint stepDust, thudDust, blink, burst;
    /// From the fighter to the body, in the world: the part that stays, and the part that fades.
    Vec2 resting{}, lag{};
    bool isSettled = false;
    bool wasGrounded = true;
    float lastX = 0, sinceDust = 0;
    /// What the charge anchor's place is worked out from, until it is.
    struct PendingCharge {
        Affine bodyToWorld, worldToAnchors;
        Skeleton::Moment pose;
    };
    std::optional<PendingCharge> pendingCharge;
    int stepsToFreeze = 0;
    float freezeSeconds = 0;
};
