#pragma once

class FighterBase;

/// The looks of the special forms that are no giants: an aura or a backdrop from
/// assets/effects/auras, and for some a larger or a darker body. What a form does is the fighter's
/// business.
namespace SpecialSkillManager {
void OnUsing(FighterBase& fighter, bool isOn);
/// Holds the fight while the hero turns giant: the opponent freezes and the display fades out and
/// takes no touches.
void OnOzaruSkill();
}  // namespace SpecialSkillManager
