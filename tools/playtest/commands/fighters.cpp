// The probes "hero." and "foe.": the fighters of this moment.
#include "battle/fighter/caster.h"
#include "data/fighter_ids.h"
#include "engine/anim/animator.h"
#include "playtest/registry.h"
#include "playtest/report.h"

namespace {

// Looks the fighter up anew at each call, so that no probe keeps a reference from an earlier
// fight.
FighterBase& FighterOf(TargetType side) {
    const Caster caster(side);
    if (!caster.Exists()) throw Failure("no fight is running");
    return caster.Self();
}

// Returns a reference into the fighter, so reading and writing share this one list of names, and a
// number added here can be both expected and put.
float& NumberOf(FighterBase& fighter, const std::string& name) {
    if (name == "hp") return fighter.Hp;
    if (name == "maxHp") return fighter.MaxHp;
    if (name == "ki") return fighter.Ki;
    if (name == "maxKi") return fighter.MaxKi;
    if (name == "damage") return fighter.Damage;
    if (name == "x") return fighter.Object().localPosition.x;
    if (name == "y") return fighter.Object().localPosition.y;
    throw Failure("a fighter has no number '{}'", name);
}

// The side is a template argument so that each side gets a function of its own with the signature
// that a probe takes.
template <TargetType kSide>
std::optional<std::string> Read(Driver&, const std::string& name) {
    FighterBase& fighter = FighterOf(kSide);
    // The form and the pose are text and unknown to NumberOf, so they can be read but an attempt
    // to put them throws.
    if (name == "form") return std::string(EnumName(fighter.charID));
    if (name == "pose") return std::string(fighter.anim->StateName());
    return fmt::to_string(NumberOf(fighter, name));
}

template <TargetType kSide>
void Write(Driver&, const std::string& name, double value) {
    // Sets the field itself: putting hp does not go through TakeDamage.
    NumberOf(FighterOf(kSide), name) = static_cast<float>(value);
}

const Register<Probe> probes{
    {"hero.", Read<TargetType::Player>, Write<TargetType::Player>},
    {"foe.", Read<TargetType::Enemy>, Write<TargetType::Enemy>},
};

}  // namespace
