#pragma once

class CharController;
class EnemyController;
class GameObject;
enum class CharacterID : int;
enum class SkillSpecialID : int;

/// Assembles fighters from assets/fighters/fighter.xml when a fight asks for them. Each comes
/// hidden, with its look, form, family and slots, as the last child of `parent`. Store it in the
/// fight manager, place it, show it, and call `Init` or `InitInfor`.
namespace FighterFactory {
CharController& AssembleHero(CharacterID form, GameObject& parent);
EnemyController& AssembleEnemy(CharacterID form, GameObject& parent);

/// Whether a special skill replaces the fighter by a giant.
bool IsGiant(SkillSpecialID special);
/// The giant of a special skill, or null if it has none.
CharController* AssembleGiantHero(SkillSpecialID special, GameObject& parent);
EnemyController* AssembleGiantEnemy(SkillSpecialID special, GameObject& parent);
}  // namespace FighterFactory
