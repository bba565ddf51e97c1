/*
 * Runs a timed race at the foe and lands a strike at its end. `Action` arms the skill, shows the
 * trail and starts the race, which measures time through a growing length rather than by moving
 * anything.
 */
#include "skills/ultimate_red_skull.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(UltimateRedSkull);

namespace {
constexpr float kFlashSeconds = 0.5f;
constexpr float kStrikeSeconds = 0.4f;
}  // namespace

void UltimateRedSkull::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.Field("trail", trail);
    layout.Field("strike", strike);
    layout.Value("speed", speed);
    layout.Value("timeDestroy", timeDestroy);
    layout.Value("maxDistance", maxDistance);
    layout.Value("isFlash", isFlash);
    // The race moves the hit box and later hides it; were it on the skill's own object, the whole
    // skill would jump and vanish with it.
    if (!hitBox || &hitBox->Object() == &Object()) layout.Fail("the hit box must be a part");
}

void UltimateRedSkull::OnInit() {
    Arm(false);
}

void UltimateRedSkull::OnAction() {
    if (isFlash) {
        Tween::Move(caster.Self().Object(), caster.FoePosition(), kFlashSeconds);
        Tween::Move(Object(), caster.FoePosition(), kFlashSeconds);
    }
    Arm(true);
    trail->SetActive(true);
    Object().DestroyAfter(timeDestroy);
    StartSequence(Race());
}

Sequence UltimateRedSkull::Race() {
    const auto distance = [this] { return glm::distance(caster.Position(), caster.FoePosition()); };
    // The distance is read again each frame, so an approaching foe, or an owner who rushes in,
    // ends the race sooner. At speed 20, fighters 10 apart take about half a second.
    for (float length = 0; length <= distance(); length += speed * Time::Delta()) {
        co_await NextFrame{};
    }
    if (distance() >= maxDistance) co_return;
    hitBox->Object().SetPosition(caster.FoePosition());
    strike->SetActive(true);
    Log::Debug("Distance   {}", distance());
    co_await Seconds{kStrikeSeconds};
    // The hit box is a part of its own, shown with its strike.
    hitBox->Object().SetActive(false);
}
