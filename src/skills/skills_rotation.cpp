/*
 * Winds a weapon up in its owner's hand and throws it. `Init` disarms it and starts two tweens, a
 * spin and a shrink; `Action` arms it, stops both and starts the flight. The spawner may choose
 * its look.
 */
#include "skills/skills_rotation.h"

#include "engine/scene/binder.h"

REGISTER_COMPONENT(SkillsRotation);
REGISTER_COMPONENT(XoayBua);

namespace {
constexpr float kSpinDegrees = 7200;
constexpr float kSpinSeconds = 2;
constexpr float kThrowSeconds = 0.4f;
}  // namespace

void SkillsRotation::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.OptionalField("wake", wake);
    layout.OptionalField("Type", type);
}

void SkillsRotation::SetImage(int look) const {
    const auto index = static_cast<std::size_t>(look);
    // The range is checked before anything is hidden, so a wrong number cannot leave the weapon
    // without a look.
    if (look < 0 || index >= type.size()) return;
    for (std::size_t i = 0; i < type.size(); ++i) type[i]->SetActive(i == index);
}

void SkillsRotation::TurnTo(Caster fighter, bool isCheck) const {
    if (!isCheck) {
        Object().localRotation = 0;
        return;
    }
    TurnToward(fighter.Position());
}

void SkillsRotation::OnInit() {
    Arm(false);
    // Either side's weapon spins by where the hero stands, and a hero level with the opponent
    // counts as standing on the right.
    const Caster hero{TargetType::Player};
    const float heroOnLeft = hero.Position().x < hero.FoePosition().x ? 1.f : -1.f;
    // The two sides spin in opposite directions: with the hero on the left, his weapon turns by
    // +7200 degrees, twenty rounds, and the opponent's by -7200.
    const float turn = caster.IsHero() ? heroOnLeft : -heroOnLeft;
    spin =
        Tween::RotateBeyond360(Object(), kSpinDegrees * turn, kSpinSeconds).SetEase(Ease::InQuad);
    shrink = Tween::Scale(Object(), 0.5f, kSpinSeconds).SetEase(Ease::InQuad);
}

void SkillsRotation::OnAction() {
    Arm(true);
    Show(wake, true);
    // Both tweens must stop before the throw: they write the same rotation and scale that the next
    // lines set.
    spin.Kill();
    shrink.Kill();
    TurnToward(caster.FoePosition());
    // The target is read once, so a foe that moves during the flight can leave the weapon's path.
    Tween::Move(Object(), caster.FoePosition(), kThrowSeconds).SetEase(Ease::InQuad);
    Tween::Scale(Object(), 1.3f, kThrowSeconds).SetEase(Ease::InQuad);
    Object().DestroyAfter(0.5f);
}
