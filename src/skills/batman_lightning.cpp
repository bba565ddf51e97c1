/*
 * Flies a bullet at the foe, then fixes it there and arms its hit box four times. `OnAction`
 * starts a tween and a sequence side by side; after half a second the sequence cuts the tween and
 * `Update` takes over the position, following the foe until the object is destroyed. `OnDisable`
 * leaves the closing effect.
 */
#include "skills/batman_lightning.h"

#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "skills/skills_movement.h"

REGISTER_COMPONENT(BatmanLightning);

namespace {
constexpr int kShocks = 4;
constexpr float kShockSeconds = 0.3f;
constexpr float kAfterglowSeconds = 2;
/// The row of the hero whose ultimate turns the bullet over.
constexpr int kDeadPoolHero = 67;
}  // namespace

void BatmanLightning::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    BindSound(layout);
    layout.Field("lines", lines);
    layout.OptionalField("instantLightning", instantLightning);
    layout.Value("spin", spin);
    layout.Value("isRotation", isRotation);
    layout.Value("isUltimateDeadPool", isUltimateDeadPool);
    layout.Value("isCheckChangeScale", isCheckChangeScale);
}

void BatmanLightning::OnInit() {
    Arm(false);
    if (isRotation) {
        TurnToward(caster.FoePosition());
        // A half turn about the screen's x axis: upside down.
        const bool isTurnedOver = VariableSystem::IDSelected == kDeadPoolHero &&
                                  isUltimateDeadPool && Position().x > caster.FoePosition().x;
        float& height = Object().localScale.y;
        // The sign is set outright rather than flipped, so a height that was already negative
        // comes out right too.
        height = isTurnedOver ? -std::abs(height) : std::abs(height);
    }
    if (isCheckChangeScale && caster.IsHero()) SkillsMovement::FlipByOrder(Object(), caster);
}

void BatmanLightning::OnAction() {
    PlaySound();
    isMove = true;
    // Planned for a second but killed after half of it, so `Update` makes up the rest of the way
    // in one jump.
    flight = Tween::Move(Object(), caster.FoePosition(), 1);
    StartSequence(TurnOnColider());
}

void BatmanLightning::Update() {
    if (isMove) Object().localRotation += spin * Time::Delta();
    if (isFollow) Object().SetPosition(caster.FoePosition());
}

Sequence BatmanLightning::TurnOnColider() {
    co_await Seconds{0.5f};
    lines->SetActive(true);
    // Must stop before following begins, or the tween and `Update` would both set the position.
    flight.Kill();
    isFollow = true;
    for (int shock = 0; shock < kShocks; ++shock) {
        // A hit switches the collider off, so each shock has to arm it again. Four shocks of 0.3 s
        // after the 0.5 s flight end the bullet about 1.7 s after firing.
        Arm(true);
        co_await Seconds{kShockSeconds};
    }
    Object().Destroy();
}

void BatmanLightning::OnDisable() {
    // However it ends, fired or not, by its last shock or by a hit, it leaves its crackle behind,
    // once.
    isMove = false;
    // The order matters: a disable before `Init` returns before `hasCrackled` is set, and `caster`
    // is asked only once it has an owner.
    if (!IsInitialised() || std::exchange(hasCrackled, true) || !instantLightning ||
        !caster.Exists()) {
        return;
    }
    GameObject& foe = caster.Foe().Object();
    Pool::RecycleAfter(Pool::Spawn(instantLightning, foe.Position(), &foe), kAfterglowSeconds);
}
