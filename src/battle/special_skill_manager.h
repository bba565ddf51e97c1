#pragma once

class FighterBase;

/// The looks of the special forms that are no giants: an aura, a larger body, a dark tint, a prop
/// or a backdrop, each from assets/fighters/special. What a form does is the fighter's business.
namespace SpecialSkillManager {
void OnUsing(FighterBase& fighter, bool isOn);
}
