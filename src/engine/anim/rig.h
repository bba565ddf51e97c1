#pragma once

#include <array>

#include "engine/anim/look.h"
#include "engine/anim/pose.h"
#include "engine/anim/socket.h"
#include "engine/base/math.h"

/// A look's bones in a pose. Each frame maps a piece's own picture into rig space: art units, x
/// forward, y down, the origin on the ground under the fighter.
struct Rig {
    struct Arm {
        Affine shoulder, upper, lower, hand;
    };
    struct Leg {
        Affine upper, lower, ankle, foot;
    };

    Rig(const Look& look, const Pose& pose);

    Vec2 At(Socket socket) const;
    /// Where `At` puts the front hand and the back hand, worked out without the rest of the body.
    static std::array<Vec2, 2> Hands(const Look& look, const Pose& pose);

    /// The body's squash and size, which every frame below includes.
    Affine root;
    Affine hip, chest, neck, head, weapon;
    /// At the neck, but hanging in the world rather than turning with the chest.
    Affine cloth;
    /// The back limbs are the ones nearer the viewer.
    Arm backArm, frontArm;
    Leg backLeg, frontLeg;
    float weaponLength = 0;

private:
    /// With `whole` false, only the arms' hands are set.
    Rig(const Look& look, const Pose& pose, bool whole);
};
