/*
 * Switches the look of a special form on and off, driven by a small table of exceptions. The skill
 * is taken from the selected character of the fighter's side, its row gives the changes to the
 * body, and its number picks the aura template. Each switch clears the old aura first.
 */
#include "battle/special_skill_manager.h"

#include "battle/enemy/enemy_controller.h"
#include "battle/fight_hud.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_base.h"
#include "battle/fighter/fighter_factory.h"
#include "battle/hero/char_controller.h"
#include "battle/template_list.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/variable_system.h"
#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "engine/ui/widget.h"

namespace {
using enum SkillSpecialID;

constexpr TemplateList kAuras{"effects/auras"};
constexpr float kOzaruFadeSeconds = 0.2f;

/// The forms that change the body as well.
struct Change {
    // A skill without a row here gets only its aura, for hero and opponent alike.
    SkillSpecialID id;
    Vec2 growth{};
    /// Otherwise the fighter stays larger after every use.
    bool shrinksBack = false;
    // An opponent with such a form still grows, but gets no aura.
    bool isAuraHeroOnly = false;
    bool turnsBlack = false;
};
constexpr Change kChanges[] = {
    {.id = Villanious, .growth{0.2f, 0}, .isAuraHeroOnly = true},
    {.id = Bersek, .growth{0.2f, 0.2f}, .isAuraHeroOnly = true},
    {.id = GodlyAura, .growth{0.2f, 0.2f}, .isAuraHeroOnly = true},
    {.id = SuperStrength, .growth{0.35f, 0.35f}, .shrinksBack = true},
    {.id = UniversalForce, .turnsBlack = true},
};
}  // namespace

void SpecialSkillManager::OnUsing(FighterBase& fighter, bool isOn) {
    const SkillSpecialID id =
        fighter.IsHero() ? DataCache::charHeroSelected->skillId
                         : DataExtenstions::GetCharData(VariableSystem::charEnemySelected)->skillId;
    Log::Debug("SKILL ID:---------{}", EnumName(id));
    // Giants leave before anything is touched, so neither their size nor their aura changes here.
    if (FighterFactory::IsGiant(id)) return;
    const Change* row = std::ranges::find(kChanges, id, &Change::id);
    const Change change = row == std::end(kChanges) ? Change{id} : *row;

    if (isOn) fighter.Object().localScale += change.growth;
    // Takes off exactly what was added: 1 becomes 1.35 and then 1 again. Calls must therefore come
    // in pairs, since switching off without having switched on would shrink the fighter below its
    // size.
    if (!isOn && change.shrinksBack) fighter.Object().localScale -= change.growth;
    if (change.turnsBlack) fighter.skeletonRig->tint = isOn ? Colors::kBlack : Colors::kWhite;

    // The backdrop is shown for the fighter's target, not for the fighter using the skill.
    if (id == SeriousMode) Fight().hud->ShowSerious(fighter.GetTarget(), isOn);
    // Done for on and off alike, so auras never pile up under the fighter when a form is used
    // again.
    fighter.effAura->DestroyChildren();
    fighter.effAura->SetActive(isOn);
    if (isOn && (fighter.IsHero() || !change.isAuraHeroOnly)) {
        // The skill's number is the template's number. A form that reaches this line without a
        // file in the folder throws `AssetError`.
        kAuras[ToIndex(id)].Instantiate(fighter.effAura.Get());
    }
}

void SpecialSkillManager::OnOzaruSkill() {
    GameManager& fight = Fight();
    fight.enemyController->isFeeze = true;
    // Touches stop at once, while the fade still takes 0.2 seconds. Nothing here restores the
    // display or releases the opponent.
    fight.canvasGroup->touchable = false;
    GameManager::Fade(*fight.canvasGroup, 0, kOzaruFadeSeconds);
    fight.charController->isTransformSpecial = true;
}
