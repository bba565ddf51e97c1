#pragma once

#include <string_view>

#include "battle/fighter/caster.h"
#include "battle/template_list.h"

/// Puts skill templates on the field in their caster's signature: its look, the colours of its
/// energy and its family's motif. Always spawn through these, or the families that share a
/// template will look alike. Each gives the object at its place, not yet initialised.
namespace SkillSpawner {
GameObject& Spawn(Caster caster, const TemplateList& list, int index, Vec2 position);
/// A template outside the lists: "eye" is assets/skills/eye.xml.
GameObject& Spawn(Caster caster, std::string_view name, Vec2 position);

/// The strikes that a fighter carries on an anchor (assets/skills/carried). Each is a motionless
/// `SkillsMovement` that `Init` arms, and stays until its spawner recycles it.
enum class Carried {
    Dash,     ///< a bow wave round a fighter that rushes through its foe
    Charged,  ///< a crackling spearhead held in the hand through a dash
    Dive,     ///< a wedge under a fighter that falls on its foe
    Burst,    ///< an eruption round a fighter that has appeared beside its foe; reaches 4 units
    Fist,     ///< one huge fist on a tether; reaches across the field
    Barrage,  ///< a stream of fists; reaches across the field
    Slash,    ///< a row of cuts; reaches across the field
    Thrust,   ///< a point-blank blow after a teleport; reaches 10 units
};
/// A child of the anchor, so it follows the fighter's place, facing and tilt.
GameObject& Carry(Caster caster, Carried strike, AnchorRole anchor);

/// What a template may take with `<param>`: look, deep, bright, motif and strip.
Blueprint::Parameters Signature(CharacterID form, Characters family, const Skeleton& look);
}  // namespace SkillSpawner
