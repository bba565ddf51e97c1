/*
 * Small helpers that scenes and animations drive: two answer animation events, one shifts a
 * backdrop in step with its parent and one sends effects back to the pool. Their settings come
 * from the layout.
 */
#include "battle/visuals/scene_helpers.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"

REGISTER_COMPONENT(AnimEvent);
REGISTER_COMPONENT(ChangeAnimEvent);
REGISTER_COMPONENT(BackgroundInfity);
REGISTER_COMPONENT(DestroyEff);

void AnimEvent::Bind(Binder& layout) {
    layout.Value("strAnimDefault", strAnimDefault);
    layout.Handler("EndScaleHit", &AnimEvent::EndScaleHit);
}

void AnimEvent::EndScaleHit() {
    GetComponent<Animator>()->Play(strAnimDefault);
}

void ChangeAnimEvent::Bind(Binder& layout) {
    layout.Field("anim", anim);
    layout.Handler("OnChangeIdle", &ChangeAnimEvent::OnChangeIdle);
}

void ChangeAnimEvent::OnChangeIdle() {
    anim->Play("animIdleCard");
}

void BackgroundInfity::Bind(Binder& layout) {
    layout.Value("multiplier", multiplier);
    layout.Field("transParent", transParent);
}

void BackgroundInfity::Update() {
    // As `lastPosition` starts at the origin, the first step counts the parent's whole position as
    // a move. After that, a parent moving 10 with a multiplier of 0.5 shifts the layer by 5;
    // height is ignored.
    const Vec2 moved = transParent->Position() - lastPosition;
    Object().SetPosition(Object().Position() + Vec2{moved.x * multiplier.x, 0});
    lastPosition = transParent->Position();
}

void DestroyEff::Bind(Binder& layout) {
    layout.Value("time", time);
}

void DestroyEff::OnEnable() {
    // Started on enabling, so an object reused from the pool gets its full time again.
    Pool::RecycleAfter(Object(), time);
}

GameObject& SkeletonHelpers::SetAnimation(GameObject& obj, std::string_view nameAnim, bool isLoop) {
    obj.GetComponentInChildren<Skeleton>()->Play(nameAnim, isLoop);
    return obj;
}
