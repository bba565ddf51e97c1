// Powers in which the fighter is the weapon: it arms a hit box on itself, and may then move.
#pragma once

#include <limits>

#include "powers/patterns/shot.h"
#include "skills/skill_spawner.h"

using SkillSpawner::Carried;

/// The hit of a strike at close quarters, which shakes harder than a shot's.
constexpr HitSpec Smash(float multiple) {
    HitSpec hit = Blow(multiple, 7, 0.5f);
    hit.timeShaking = 0.3f;
    return hit;
}

/// Arms a strike on the fighter until the end step, the end of the skill phase or a hit.
Step Carry(Carried strike, HitSpec hit);
/// The same on another anchor, where it stands just where it would on its own.
Step Carry(Carried strike, HitSpec hit, BySide<AnchorRole> on);
/// The same with a template of the lists, which `Release` fires.
Step Carry(Prefab prefab, AnchorRole anchor, HitSpec hit);
/// The same, held in one of the fighter's glows.
Step Carry(Prefab prefab, FighterEffect glow, HitSpec hit);
/// The white charge glow itself is the strike, where it is drawn and as large. The hero's glow is
/// also the slot's own object, which the end step hides.
Step StrikeWithGlow(HitSpec hit);

/// A dash along the line from the fighter through its foe.
struct DashPath {
    float secondsPerUnit = 0.01f;
    /// The dash ends at the height that the line has this far beyond the foe...
    float aimPast = 0;
    /// ...and this far beyond the foe along x; short of it, if negative.
    float stopPast = 0;
    /// The most by which it may end above the foe.
    float highest = std::numeric_limits<float>::max();
    /// How long a dash of 0.1 units or less takes, if not as long as its length says.
    float shortestSeconds = 0;
};
Step Dash(DashPath path, Steps arrival);

enum class TypeAttackMelee { OnFrontOf, OnBehind, OnTop, OnDown, OnX, OnY };
/// The fighter appears beside its foe: on its own side (`OnFrontOf`), or on the far one.
Step SkillTypeDashAttack(TypeAttackMelee where, float distance);
/// Puts an attacker `dir` above its target (`OnY`) or `dir` beyond it along x (`OnX`), leaves it
/// where it is for the other kinds, and has the fighter of that side strike.
GameObject& SkillTypeDashAttack(GameObject& trans, const GameObject& target, TypeAttackMelee type,
                                float dir, TargetType targetType);

/// The fighter appears above its foe, or `past` units beyond, hangs there and falls on it; the
/// end step follows the landing.
Step Dive(float past = 0, Ending ending = kKeepTilt);

/// The nearest point at which a fighter may be.
Vec2 InsideArena(Vec2 point);
