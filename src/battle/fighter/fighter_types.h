#pragma once

#include <string_view>

#include "battle/fighter/target_type.h"

enum class MoveType { None = -1, Back, Foward, Up, Down };

/// Named places on a fighter. They follow its facing, tilt and size, and +x points at the foe.
enum class AnchorRole {
    HandL,   ///< the leading hand, where quick shots start
    HandR,   ///< the other hand
    Skill1,  ///< in front of the face
    Power1,  ///< in front of the chest, where beams start
    Power2,  ///< above the head, where orbs gather
    More,    ///< at the hip
    Helper,  ///< behind the shoulder, where an ally stands
    Center,  ///< the middle of the body
    Charge,  ///< on the leading hand, where the charge glows gather
    Portal,  ///< behind and above
};

/// The effects that a fighter carries, hidden at rest. `More` and `Helper` sit on those anchors:
/// the dark forms' charge around the hips, and the steam that a body driven past its limits gives
/// off behind the shoulder.
enum class FighterEffect {
    HandL,
    HandR,
    ChargeKi,
    Charge,
    ChargeWhite,
    Shield,
    Aura,
    More,
    Helper
};

/// A power's charge and release: gathered at the hip and thrust out, lifted and thrown, or swung.
enum class PowerPose { Beam, Throw, Blade };

/// Which melee hit boxes a strike opens.
NAMED_ENUM(MeleeBox, Punch, Kick, Special);

/// The tags that contacts are told apart by.
namespace Tags {
inline constexpr std::string_view kGround = "Ground";
inline constexpr BySide<std::string_view> kFighter{"Player", "enemy"};
inline constexpr BySide<std::string_view> kMelee{"collMelee_Normal", "collMelee_Normal_Enemy"};
inline constexpr BySide<std::string_view> kFinisher{"collMelee_Special", "collMelee_Special_Enemy"};
}  // namespace Tags

/// The entries of `GameManager::lstEffHit` that the fighters use themselves.
namespace HitEffect {
inline constexpr int kMelee = 0, kFinisher = 2, kBlocked = 3, kDestruction = 8, kTeammate = 9;
inline constexpr int kWeapon = 22;
}  // namespace HitEffect

/// Where a fighter's hip may be.
namespace Field {
inline constexpr float kEdge = 16.8f;
inline constexpr float kCeiling = 6;
inline constexpr float kStandingY = -4.4f;
/// The height of the drawn floor.
inline constexpr float kFloorY = -5.5f;
/// The top of the ground's collider: a fighter touches it from -3.95 down.
inline constexpr float kGroundTop = -5.05f;
/// No knock-back leaves the fighters farther apart than this.
inline constexpr float kWidestGap = 18;
}  // namespace Field
