#pragma once

#include <string_view>

#include "battle/fighter/caster.h"
#include "battle/template_list.h"
#include "engine/base/color.h"

/// Puts skill templates on the field in their caster's signature: its look, the colours of its
/// energy and its family's motif. Always spawn through these, or the families that share a
/// template will look alike. Each gives the object at its place, not yet initialised.
namespace SkillSpawner {
GameObject& Spawn(Caster caster, const TemplateList& list, int index, Vec2 position);
/// A template outside the lists: "eye" is assets/skills/eye.xml. `extra` sets parameters of its
/// own, such as the eye's "rings".
GameObject& Spawn(Caster caster, std::string_view name, Vec2 position,
                  const Blueprint::Parameters& extra = {});

/// The strikes that a fighter carries on an anchor (assets/skills/carried). Each is a
/// `SkillsMovement` that `Init` arms, and stays until its spawner recycles it.
enum class Carried {
    Dash,     ///< a bow wave round a fighter that rushes through its foe
    Dive,     ///< a weapon under a fighter that falls on its foe
    Burst,    ///< an eruption round a fighter that has appeared beside its foe; reaches 4 units
    Fist,     ///< one huge blow on a tether; reaches out to the foe
    Barrage,  ///< a stream of blows; reaches out to the foe
    Slash,    ///< a row of cuts; reaches out to the foe
    Thrust,   ///< a point-blank blow after a teleport; reaches out to the foe
};
/// A child of the anchor, so it follows the fighter's place, facing and tilt.
GameObject& Carry(Caster caster, Carried strike, AnchorRole anchor);
/// For a power whose strike is a glow of the fighter's: a hit box as large as the glow is drawn
/// (assets/skills/carried/glow), made a child of it, so that it is where the glow is and goes out
/// with it. `InitSkill` on the glow arms it.
GameObject& CarryOnGlow(Caster caster, FighterEffect glow);

/// Reads what the first spawn would otherwise read in the middle of a fight: the signatures table.
void Prepare();

/// What a template may take with `<param>`: look, glow, and the columns of tables/signatures.json.
Blueprint::Parameters Signature(CharacterID form, Characters family, Color glow);
}  // namespace SkillSpawner
