#include "battle/special_skill_manager.h"

#include "battle/fighter/fighter_base.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "engine/scene/pool.h"

namespace {
using enum SkillSpecialID;

struct SpecialLook {
    SkillSpecialID id;
    /// What fills the fighter's `effAura`, and what stands behind the whole field.
    BySide<std::string_view> aura;
    std::string_view backdrop;
    /// How much the body grows. It keeps that size unless it `shrinksBack`.
    Vec2 growth{};
    bool shrinksBack = false;
    bool turnsBlack = false;
};

constexpr BySide<std::string_view> HeroOnly(std::string_view aura) {
    return {aura, {}};
}

const SpecialLook kLooks[] = {
    {.id = Kaioken, .aura{"crimson"}},
    {.id = Villanious, .aura = HeroOnly("wicked"), .growth{0.2f, 0}},
    {.id = Bersek, .aura = HeroOnly("rage"), .growth{0.2f, 0.2f}},
    {.id = GodlyAura, .aura = HeroOnly("divine"), .growth{0.2f, 0.2f}},
    {.id = OtherDimension, .backdrop = "dimension"},
    {.id = Haki, .aura{"will"}},
    {.id = DeathAura, .aura{"dread"}},
    {.id = SeriousMode, .aura{"serious"}},
    {.id = SuperEnergy, .aura{"reactor"}},
    {.id = SpeedPower, .backdrop = "speed"},
    {.id = SuperStrength, .aura{"might"}, .growth{0.35f, 0.35f}, .shrinksBack = true},
    {.id = UniversalForce, .aura{"cosmos"}, .turnsBlack = true},
    {.id = FriendPower, .backdrop = "portals"},
};

Blueprint Plan(std::string_view name) {
    return Blueprint::Load(fmt::format("fighters/special/{}", name));
}
}  // namespace

void SpecialSkillManager::OnUsing(FighterBase& fighter, bool isOn) {
    const SkillSpecialID id = fighter.IsHero()
                                  ? DataCache::charHeroSelected->skillId
                                  : DataExtenstions::GetCharData(fighter.charID)->skillId;
    Log::Debug("SKILL ID:---------{}", EnumName(id));
    const SpecialLook* look = std::ranges::find(kLooks, id, &SpecialLook::id);
    if (look == std::end(kLooks)) return;

    if (isOn || look->shrinksBack)
        fighter.Object().localScale += look->growth * (isOn ? 1.f : -1.f);
    if (look->turnsBlack) fighter.skeletonRig->tint = isOn ? Colors::kBlack : Colors::kWhite;

    fighter.effAura->DestroyChildren();
    fighter.effAura->SetActive(isOn);
    Pool::Recycle(fighter.specialBackdrop);
    if (!isOn) return;
    const std::string_view aura = look->aura[fighter.side];
    if (!aura.empty()) Plan(aura).Instantiate(fighter.effAura.Get());
    if (!look->backdrop.empty()) fighter.specialBackdrop = Pool::Spawn(Plan(look->backdrop), {});
}
