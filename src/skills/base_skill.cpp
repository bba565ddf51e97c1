/*
 * Holds what skill objects share: setup, firing, the hit rule, combo counting, and helpers for
 * aiming and tweening. `Init` stores the owner and the hit before it runs the derived `OnInit`;
 * `Action` later runs `OnAction`. Contacts of the object itself and of a `ChildCollision` below it
 * both end in `PullCollision2d`, which ignores them until `Init` has run.
 */
#include "skills/base_skill.h"

#include <stdexcept>

#include "battle/fighter/fight.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(ChildCollision);

namespace {
constexpr Vec2 kFieldBound{20, 20};
constexpr int kMostComboHits = 100;
}  // namespace

void BaseSkill::Bind(Binder& layout) {
    // Without a named hit box the object's own collider serves. There may be none, which is why
    // `Arm` checks.
    if (!layout.OptionalField("hitBox", hitBox)) hitBox = GetComponent<Collider>();
}

void BaseSkill::BindSound(Binder& layout) {
    layout.OptionalField("audioSource", audioSource);
}

void BaseSkill::PlaySound() const {
    if (audioSource) audioSource->Play();
}

void BaseSkill::Init(Caster owner, const HitSpec& spec) {
    caster = owner;
    hit = spec;
    // The opponent's intake relies on this, whatever the spawner asked for: it is what makes one
    // object deal one hit.
    hit.isTurnOffColl = true;
    // Set before `OnInit`, because a derived class may fire itself from there.
    isInitialised = true;
    OnInit();
}

void BaseSkill::Action() {
    OnAction();
}

void BaseSkill::Arm(bool armed) const {
    if (hitBox) hitBox->SetEnabled(armed);
}

void BaseSkill::PullCollision2d(const Collision& contact) {
    // The flag is tested first, as `caster` has no owner to ask before `Init`. The tag test lets
    // only the owner's opponent be hit.
    if (!isInitialised || contact.other.tag != caster.Other().Pick(Tags::kFighter)) return;
    IHealth* victim = contact.other.GetComponent<IHealth>();
    if (!victim) return;
    CountCombo();
    victim->TakeDamage(hit, &Object(), contact.point);
}

void BaseSkill::CountCombo() const {
    GameManager& fight = Fight();
    const bool isHero = caster.IsHero();
    // A hit counts as many times as it outweighs the owner's attack value, from 1 to 100: three
    // times the value adds 3, half of it still adds 1, and 250 times adds 100.
    if (IsRankedFight()) {
        (isHero ? fight.countHitDamePlayer : fight.countHitDameEnemy) +=
            std::clamp(ToInt(Ratio(hit.damage, caster.Damage())), 1, kMostComboHits);
        fight.ShowHitDame(isHero);
    }
    fight.HideTxtHitDame(!isHero);
}

Tween BaseSkill::DOScaleObject(float scale, float seconds, float delay) const {
    return Tween::Scale(Object(), scale, seconds).SetDelay(delay).SetEase(Ease::Linear);
}

Tween BaseSkill::DORotateObject(float degrees, float seconds) const {
    return Tween::Rotate(Object(), degrees, seconds).SetEase(Ease::Linear);
}

Tween BaseSkill::MoveToDir(Vec2 point, float seconds, float delay) const {
    return Tween::Move(Object(), point, seconds).SetDelay(delay).SetEase(Ease::Linear);
}

void BaseSkill::PointAlong(Vec2 direction) const {
    // A zero direction has no angle, so an object already on its target points straight up.
    Object().localRotation = direction == Vec2{0, 0} ? 90 : AngleOf(direction);
}

void BaseSkill::TurnToward(Vec2 target) const {
    // The heading from +y, clockwise and within 0..360, turned into an angle from +x.
    const Vec2 way = target - Position();
    float heading = glm::degrees(std::atan2(way.x, way.y));
    // Up and to the left, atan2 gives -45, which becomes 315 and then a rotation of -225. That is
    // the same direction as 135, but the number differs, which matters to code that compares or
    // adds angles.
    if (heading < 0) heading += 360;
    Object().localRotation = 90 - heading;
}

float BaseSkill::SideOfFoe() const {
    return caster.Position().x < caster.FoePosition().x ? 1.f : -1.f;
}

Vec2 BaseSkill::ThrowDirection() const {
    const Vec2 way = Normalized(caster.FoePosition() - Position() + Vec2{1, 0});
    // The sum is zero when the foe is exactly one unit to the left; the fallback then still throws
    // toward it.
    return way == Vec2{0, 0} ? Vec2{-1, 0} : way;
}

bool BaseSkill::HasLeftField(Vec2 direction) const {
    const Vec2 at = Position();
    // At x = 25 a direction of -1 means it is coming in, so it has not left; +1 or 0 means it has.
    // Height ignores the direction: beyond 20 up or down is always outside.
    return (std::abs(at.x) > kFieldBound.x && at.x * direction.x >= 0) ||
           std::abs(at.y) > kFieldBound.y;
}

void BaseSkill::Show(const Ref<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void ChildCollision::TakeDame() const {
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(true);
}

void ChildCollision::OnCollisionEnter(const Collision& contact) {
    if (auto* skill = Object().GetComponentInParent<BaseSkill>()) skill->PullCollision2d(contact);
}

BaseSkill& SkillExtenstions::SkillOf(const GameObject& object) {
    auto* skill = object.GetComponentInChildren<BaseSkill>();
    if (!skill) throw std::logic_error("'" + object.name + "' is no skill object");
    return *skill;
}

GameObject& SkillExtenstions::InitSkill(GameObject& object, Caster owner, HitSpec spec) {
    // `spec` is a copy, so a caller can reuse its factor for the next object. A caller that
    // already holds a damage amount must use `Init` instead, or it is multiplied again.
    spec.damage = owner.Damage(spec.damage);
    SkillOf(object).Init(owner, spec);
    return object;
}

GameObject& SkillExtenstions::ActionSkill(GameObject& object) {
    SkillOf(object).Action();
    return object;
}
