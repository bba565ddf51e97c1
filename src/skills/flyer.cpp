/*
 * Moves balls in a straight line at a steady speed once launched, and sets how each kind grows
 * before that. `Flyer::Launch` stores the direction, arms the ball and opens the gate in
 * `Flyer::Update`, which does nothing until then. The derived kinds change the growth in `OnInit`
 * or the throw in `OnAction`, and lean on the base methods for the rest.
 */
#include "skills/flyer.h"

#include "battle/enemy/enemy_controller.h"
#include "data/fighter_ids.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "powers/base_active_skill.h"

REGISTER_COMPONENT(UltimateGoku);
REGISTER_COMPONENT(SkillPower1Jiren);
REGISTER_COMPONENT(UltimateJiren);
REGISTER_COMPONENT(UltimateHulk);
REGISTER_COMPONENT(UltimatePicolo);

namespace {
struct Growth {
    float scale;
    float delay;
};

Growth GrowthOf(Characters family) {
    switch (family) {
        using enum Characters;
    case Picolo: return {4.5f, 0};
    case KidBuu:
    case Sasuke:
    case BlackGoku: return {3, 0};
    case Beerus:
    case Kakashi: return {1, 0};
    default: return {4.5f, 0.5f};
    }
}

/// The hero whose balls never wait to grow.
constexpr int kEagerHero = 73;
/// Degrees a second.
constexpr float kBoulderSpin = 2000;
}  // namespace

void Flyer::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.Value("speed", speed);
    layout.Field("body", body);
    layout.OptionalField("gathering", gathering);
    layout.OptionalField("wake", wake);
    // At zero speed a launched ball would stay put, and `Update` removes it only once it has left
    // the field.
    if (speed <= 0) layout.Fail("a flyer needs a speed");
}

void Flyer::OnInit() {
    Arm(false);
}

void Flyer::OnAction() {
    Launch(ThrowDirection());
}

void Flyer::Launch(Vec2 direction) {
    vtMoves = direction;
    isActiveSkill = true;
    Arm(true);
    Show(wake, true);
    if (wake) wake->localRotation = AngleOf(direction);
}

void Flyer::Update() {
    if (!isActiveSkill) return;
    Object().SetPosition(Position() + vtMoves * speed * Time::Delta());
    if (HasLeftField(vtMoves)) Object().Destroy();
}

void UltimateGoku::OnInit() {
    Flyer::OnInit();
    if (caster.IsHero() && caster.Family() == Characters::Broly) return;
    Growth growth = GrowthOf(caster.Family());
    if (caster.IsHero() && VariableSystem::IDSelected == kEagerHero) growth.delay = 0;
    // In the default case the body reaches 4.5 after 1.5 s, the delay included, or after 1 s for
    // the eager hero.
    Tween::Scale(*body, growth.scale, 1).SetDelay(growth.delay).SetEase(Ease::Linear);
}

void UltimateGoku::OnAction() {
    if (caster.Family() == Characters::BlackGoku) Tween::Scale(*body, 5, 1);
    if (caster.Family() == Characters::Goku) Show(gathering, false);
    Flyer::OnAction();
}

void SkillPower1Jiren::OnInit() {
    Flyer::OnInit();
    if (caster.Family() != Characters::Kakashi) DOScaleObject(3, 1);
}

void UltimateJiren::OnInit() {
    Flyer::OnInit();
    // Only the hero has teammates.
    const bool isSmall =
        (caster.IsHero() && isForCharHelp) || caster.Family() == Characters::Beerus;
    DOScaleObject(isSmall ? 1.5f : 4, 1);
    speed = 20;
}

// It arms the ball without `Launch`, so `Update` leaves it where it stands.
Sequence UltimateJiren::IEStartAction() {
    Arm(true);
    co_await Seconds{0.1f};
    co_await Seconds{0.3f};
    if (!caster.IsHero()) {
        // The cast relies on a caster that is not the hero being an `EnemyController`.
        auto& opponent = static_cast<EnemyController&>(caster.Self());
        if (opponent.activeSkillPower2) opponent.activeSkillPower2->isSkilling = false;
        caster.ShowHands(false);
        opponent.SetState(AIState::ResetAI);
        opponent.IsOnSkillPower2 = false;
    }
    DOScaleObject(1, 0.3f);
    // The shrink takes 0.3 s of this wait, so the ball stands at its final size for the other 0.4
    // s.
    co_await Seconds{0.7f};
    Object().Destroy();
}

void UltimateHulk::OnInit() {
    Flyer::OnInit();
    body->SetActive(false);
}

void UltimateHulk::OnAction() {
    const float side = Position().x < caster.FoePosition().x ? 1.f : -1.f;
    body->SetActive(true);
    spin = kBoulderSpin;
    // The slant is 2.5 long before it is normalized, so a foe to the right gives (0.6, -0.8). A
    // foe at the same x counts as being on the left.
    Launch(Normalized({1.5f * side, -2}));
}

void UltimateHulk::Update() {
    // `spin` is 0 until the throw, so the boulder does not turn before it.
    body->localRotation += spin * Time::Delta();
    Flyer::Update();
}
