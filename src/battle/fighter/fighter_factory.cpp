/*
 * Builds a fighter by filling in one blueprint with driver, tags, look, glow and size, then fits
 * its collider and adds four skill slots in code. Heroes, enemies and giants all pass through
 * Assemble with their own side, form and look. The public functions cast the result to their
 * side's controller without a check, so the driver chosen in Assemble and those casts must change
 * together. A special skill with no row in the table of giants yields null before any object is
 * made.
 */
#include "battle/fighter/fighter_factory.h"

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "data/enums.h"
#include "data/heroes/forms.h"
#include "data/variable_system.h"
#include "engine/anim/look.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"
#include "powers/base_active_skill.h"

namespace {
struct Giant {
    SkillSpecialID special;
    /// The raid boss whose skills it has.
    CharacterID form;
};
// A new row is enough for IsGiant and both giant builders to accept a special, but its look must
// exist too, named by index: giant_7 for index 7.
constexpr Giant kGiants[] = {
    {SkillSpecialID::Ozaru, CharacterID::GoldenApe},
    {SkillSpecialID::Kurama, CharacterID::Kurama},
    {SkillSpecialID::Sasunoo, CharacterID::Sasunoo},
    {SkillSpecialID::DragonForm, CharacterID::GodDragon},
    {SkillSpecialID::GedoMazo, CharacterID::NineTails},
};

const Giant* GiantOf(SkillSpecialID special) {
    const Giant* found = std::ranges::find(kGiants, special, &Giant::special);
    return found == std::end(kGiants) ? nullptr : found;
}

// The class named must derive from BaseActiveSkill, since the cast to a reference throws
// std::bad_cast for any other component.
BaseActiveSkill& AddSlot(GameObject& fighter, std::string_view className) {
    std::unique_ptr<Component> slot = ComponentRegistry::Make(className);
    return dynamic_cast<BaseActiveSkill&>(fighter.AddComponent(std::move(slot)));
}

FighterBase& Assemble(TargetType side, CharacterID form, const std::string& look,
                      GameObject& parent) {
    // A larger body has a larger collider, reach and anchors, all grown from the soles.
    const float size = std::max(Look::Named(look).size, 1.f);
    // How far the hip climbs while the soles stay put: nothing at size 1, half a hip height at
    // size 1.5. The floor of 1 on size keeps this from going negative.
    const float rise = (size - 1) * Skeleton::kHipHeight;
    const bool isHero = side == TargetType::Player;
    const Color glow = Look::Named(look).glow;
    const Blueprint plan =
        Blueprint::Load("fighters/fighter",
                        {{"driver", isHero ? "PlayerGoku" : "EnemyView"},
                         {"isHero", isHero ? "true" : "false"},
                         {"fighterTag", std::string(Tags::kFighter[side])},
                         {"meleeTag", std::string(Tags::kMelee[side])},
                         {"finisherTag", std::string(Tags::kFinisher[side])},
                         {"look", look},
                         {"glow", fmt::format("#{:02X}{:02X}{:02X}", RoundToInt(glow.r * 255),
                                              RoundToInt(glow.g * 255), RoundToInt(glow.b * 255))},
                         {"size", fmt::format("{}", size)},
                         {"rise", fmt::format("{}", rise)}});

    GameObject& object = plan.InstantiateHidden(&parent);
    object.name = EnumName(form);
    FighterBase& fighter = *object.GetComponent<FighterBase>();
    fighter.charID = form;
    fighter.character = Forms::Family(form);
    fighter.boxCollider2D->size *= size;
    // Scaling alone would sink the lower edge, so rise lifts it back. At size 2 a point one hip
    // height below the origin goes to two below, then up by one, and ends where it began.
    fighter.boxCollider2D->offset = fighter.boxCollider2D->offset * size + Vec2{0, rise};
    fighter.activeMeleeAtk = AddSlot(object, "ActiveSkill_MeleeAtk");
    fighter.activeSkillSpam = AddSlot(object, "ActiveSkill1_Spam");
    fighter.activeSkillPower1 = AddSlot(object, "ActiveSKillKame_Goku");
    fighter.activeSkillPower2 = AddSlot(object, "ActiveSkillPower2");
    return fighter;
}

FighterBase* AssembleGiant(TargetType side, SkillSpecialID special, GameObject& parent) {
    const Giant* giant = GiantOf(special);
    if (!giant) return nullptr;
    return &Assemble(side, giant->form, fmt::format("giant_{}", ToIndex(special)), parent);
}
}  // namespace

CharController& FighterFactory::AssembleHero(CharacterID form, GameObject& parent) {
    return static_cast<CharController&>(
        Assemble(TargetType::Player, form, std::to_string(ToIndex(form)), parent));
}

EnemyController& FighterFactory::AssembleEnemy(CharacterID form, GameObject& parent) {
    // The form still sets charID and family; the look, and with it the size, depends on the game
    // mode at the time of the call.
    const std::string look = Forms::OpponentLook(form, VariableSystem::gameMode);
    return static_cast<EnemyController&>(Assemble(TargetType::Enemy, form, look, parent));
}

bool FighterFactory::IsGiant(SkillSpecialID special) {
    return GiantOf(special) != nullptr;
}

CharController* FighterFactory::AssembleGiantHero(SkillSpecialID special, GameObject& parent) {
    return static_cast<CharController*>(AssembleGiant(TargetType::Player, special, parent));
}

EnemyController* FighterFactory::AssembleGiantEnemy(SkillSpecialID special, GameObject& parent) {
    return static_cast<EnemyController*>(AssembleGiant(TargetType::Enemy, special, parent));
}
