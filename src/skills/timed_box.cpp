/*
 * Opens a hit box and its light for a limited time. `Action` starts a sequence that waits, places
 * the box, opens it, and later sets it back and shuts it; subclasses supply the times and the
 * placing.
 */
#include "skills/timed_box.h"

#include "engine/scene/binder.h"

REGISTER_COMPONENT(SkillHitCollider);
REGISTER_COMPONENT(SkillPower1Kefla);
REGISTER_COMPONENT(SkillPower1_Thor);
REGISTER_COMPONENT(SkillAutoTurn);

void TimedBox::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.OptionalField("objLight", objLight);
}

void TimedBox::SetOpen(bool open) const {
    Arm(open);
    Show(objLight, open);
}

Sequence TimedBox::Run() {
    if (window.delay > 0) co_await Seconds{window.delay};
    // Placing comes first, so that the box never opens at its old place.
    Place();
    SetOpen(true);
    co_await Seconds{window.seconds};
    Unplace();
    SetOpen(false);
    if (window.isLast) Object().Destroy();
}

void SkillPower1_Thor::Place() {
    // The foe's place is read after the delay: a foe then at (4, 1) puts the box at (4, 8).
    Object().SetPosition(caster.FoePosition() + Vec2{0, 7});
}

void SkillAutoTurn::Bind(Binder& layout) {
    TimedBox::Bind(layout);
    layout.Value("timeActive", window.delay);
    layout.Value("isSkillIchigo", isSkillIchigo);
    layout.Value("isAutoAction", isAutoAction);
}

void SkillAutoTurn::OnInit() {
    // Its collider stays as its template has it until the window opens.
    if (isAutoAction && caster.IsHero()) After(0.3f, [this] { Action(); });
}

void SkillAutoTurn::OnAction() {
    if (isSkillIchigo) TimedBox::OnAction();
}
