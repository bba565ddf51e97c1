/*
 * Runs a called-in figure that goes by its caster's form. For the four forms in `IsShadowCopy`,
 * `OnInit` plays a charging clip, and `OnAction` follows it with the skill clip and removes the
 * figure; for other forms `OnAction` does nothing.
 */
#include "skills/iron_man_call_robot.h"

#include "battle/fighter/fighter_types.h"
#include "data/fighter_ids.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(IronManCallRobot);

void IronManCallRobot::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.Field("figure", figure);
    layout.OptionalField("muzzle", muzzle);
    layout.Value("isCheckDirection", isCheckDirection);
}

void IronManCallRobot::Awake() {
    if (!hitBox) return;
    // A hit box whose bottom is 0.3 below the floor lifts the whole object by 0.3; one above the
    // floor is left alone.
    const float sunk = Field::kFloorY - hitBox->Bounds().Min().y;
    if (sunk > 0) Object().SetPosition(Position() + Vec2{0, sunk});
}

void IronManCallRobot::Play(std::string_view clip) const {
    figure->Play(clip, false);
}

Vec2 IronManCallRobot::CheckPosition(Vec2 point) const {
    const Vec2 scale = Object().localScale;
    // Only the sign of x changes: a scale of (-2, 2) becomes (2, 2) for a point to the right.
    return {Position().x < point.x ? std::abs(scale.x) : -std::abs(scale.x), scale.y};
}

Sequence IronManCallRobot::Thor() {
    co_await Seconds{0.7f};
    // The target is read once, after the wait, so the drop does not follow a foe that moves later.
    const Vec2 opponent = Caster{TargetType::Enemy}.Position();
    Object().SetPosition(opponent + Vec2{0, 15});
    MoveToDir(opponent, 0.25f);
    Object().DestroyAfter(0.75f);
}

bool IronManCallRobot::IsShadowCopy() const {
    using enum CharacterID;
    const CharacterID form = caster.Form();
    return form == NarutoKuramaLinkMode || form == NarutoSixPathsSaga ||
           form == DarkNarutoSixPath || form == DarkNarutoKuramaLinkMode;
}

void IronManCallRobot::OnInit() {
    if (isCheckDirection) Face(caster.FoePosition());
    if (IsShadowCopy()) Play("charge_skill_2_skin_1");
}

void IronManCallRobot::OnAction() {
    if (IsShadowCopy()) StartSequence(IEChangeAnim());
}

Sequence IronManCallRobot::IEChangeAnim() {
    co_await Seconds{0.2f};
    Play("skill_2_skin_1");
    // Counted from the start of the skill clip, so the figure goes about 1.2 s after the action.
    Object().DestroyAfter(1);
}
