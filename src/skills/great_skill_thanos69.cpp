/*
 * Slides an arsenal in over the foe, launches weapons from random points on it and slides it away.
 * `Action` starts the slide and `DelayThanos` together, so the first weapons leave while it is
 * still moving.
 */
#include "skills/great_skill_thanos69.h"

#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "engine/time/tween.h"
#include "skills/base_skill.h"
#include "skills/fight_hold.h"

REGISTER_COMPONENT(GreatSkillThanos69);

namespace {
constexpr int kWeapons = 20;
constexpr HitSpec kWeaponHit{.damage = 0.05f * 8, .idEffHit = 2};
constexpr float kSlideSeconds = 0.5f;
/// Where it comes from, hovers and goes to, from the foe.
constexpr Vec2 kEntry{-15, 7}, kStation{0, 7}, kExit{30, 7};
}  // namespace

void GreatSkillThanos69::Bind(Binder& layout) {
    layout.OptionalField("weapont", weapont);
    layout.Field("prefab", prefab);
}

void GreatSkillThanos69::Action(Caster caster) {
    Object().SetPosition(caster.FoePosition() + kEntry);
    Tween::Move(Object(), caster.FoePosition() + kStation, kSlideSeconds);
    StartSequence(DelayThanos(caster));
}

Vec2 GreatSkillThanos69::DrawLaunchPoint() const {
    if (weapont.empty()) return Object().Position();
    const int drawn = Random::Range(0, static_cast<int>(weapont.size()));
    return weapont[static_cast<size_t>(drawn)]->Position();
}

Sequence GreatSkillThanos69::DelayThanos(Caster caster) {
    // The hold lives in the sequence, so an opponent that casts this has its own AI frozen until
    // the sequence ends.
    FightHold hold{*this, caster};
    if (!caster.IsHero()) hold.FreezeOpponent();
    for (int i = 0; i < kWeapons; ++i) {
        // Twenty weapons have 19 gaps, so the last leaves at about 1.9 s and the arsenal moves off
        // at about 3.9 s.
        if (i > 0) co_await Seconds{0.1f};
        GameObject& weapon = Pool::Spawn(prefab, DrawLaunchPoint());
        if (!caster.IsHero()) caster.Self().objSkill_Bonus = weapon;
        SkillExtenstions::ActionSkill(SkillExtenstions::InitSkill(weapon, caster, kWeaponHit));
    }
    co_await Seconds{2};
    // The foe's position is read afresh, since it may have moved since the arsenal arrived.
    Tween::Move(Object(), caster.FoePosition() + kExit, kSlideSeconds);
    if (caster.IsHero()) FightHold::FreeControls();
    Object().DestroyAfter(kSlideSeconds);
}
