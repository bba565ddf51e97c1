/*
 * Acts out a figure's moves from the flags of the shared `StateManager`. Buttons, collisions and
 * developer keys raise flags. Each `Update` turns the figure towards its target, copies the flags
 * to the animator and only then lets the timers clear them. A flag raised between two updates
 * therefore reaches the animator at least once. `Start` has to fetch the state and the target
 * first, as `Update` uses both unchecked.
 */
#include "battle/flag_driven/player_controller.h"

#include "battle/fighter/caster.h"
#include "battle/fighter/fight.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "platform/dev_keys.h"

REGISTER_COMPONENT(StateManager);
REGISTER_COMPONENT(HandleDameColliders);
REGISTER_COMPONENT(PlayerController);

namespace {
constexpr float kAttackSeconds = 0.33f, kShotSeconds = 0.25f, kTransformSeconds = 1.3f;
constexpr float kChargeSeconds = 1, kPowerSeconds = 0.6f;
constexpr float kHitSeconds = 0.16f, kFallSeconds = 0.65f, kStandUpSeconds = 0.6f;
constexpr float kBehindTarget = 1.2f;
constexpr std::string_view kTransformedLook = "2";

/// Clears a flag that has been set for that long, and tells of it.
bool Expires(bool& flag, float& timer, float seconds) {
    // The timer is touched only while its flag is up, so an idle move costs no time.
    if (!flag || !RunsOut(timer, seconds)) return false;
    flag = false;
    return true;
}
}  // namespace

void HandleDameColliders::Bind(Binder& layout) {
    layout.Field("collPunchs", collPunchs);
    layout.Field("collKicks", collKicks);
}

void HandleDameColliders::ActiveCollider(int id, bool punch) {
    // Id 0 means the first box of each list, and any other id the second. Both lists need two
    // entries, or `at` throws.
    const size_t side = id == 0 ? 0 : 1;
    collPunchs.at(side)->SetActive(punch);
    collKicks.at(side)->SetActive(!punch);
}

void HandleDameColliders::CloseAllCollider() {
    for (const auto& box : collPunchs) box->SetActive(false);
    for (const auto& box : collKicks) box->SetActive(false);
}

void PlayerController::Bind(Binder& layout) {
    Singleton::Bind(layout);
    layout.Field("anim", anim);
    layout.Field("skeletonRig", skeletonRig);
    layout.Field("effHandL", effHandL);
    layout.Field("effHandR", effHandR);
    layout.Field("objSkill1Eff", objSkill1Eff);
    layout.OptionalField("target", target);
    layout.Handler("OnSkill1", &PlayerController::OnSkill1);
    layout.Handler("OnTeleport", &PlayerController::OnTeleport);
    layout.Handler("OnTransform", &PlayerController::OnTransform);
    layout.Handler("OnSkillSpecial1", &PlayerController::OnSkillSpecial1);
}

void PlayerController::Start() {
    stateManager = StateManager::Instance();
    // Runs only if the layout left the optional `target` field unset.
    if (!target) target = Caster(TargetType::Enemy).Self().Object();
}

void PlayerController::Update() {
    // At x = 3 with the target at -1 this is true and the scale becomes -1. Equal positions give
    // 1. `OnSkill1` and `IETeleport` read that sign as the facing.
    stateManager->isScalecheck = Object().Position().x > target->Position().x;
    Object().localScale = {stateManager->isScalecheck ? -1 : 1, 1};
    UpdateAnimator();
    // A fall that a key starts is timed from the next frame on.
    StateManager& state = *stateManager;
    // A finished fall raises `isStandUp`, and the next line starts timing it within the same
    // frame.
    if (Expires(state.isFalling, hitfallingTimer, kFallSeconds)) state.isStandUp = true;
    Expires(state.isStandUp, standUpTimer, kStandUpSeconds);
    if (DevKeys::Down("H")) OnHitFalling();
    if (DevKeys::Down("J")) OnHit();
    RunTimers();
}

void PlayerController::UpdateAnimator() {
    constexpr std::pair<std::string_view, bool StateManager::*> kFlags[] = {
        {"isOnGround", &StateManager::isOnGround},
        {"Attack1", &StateManager::isAttack},
        {"isSkill1", &StateManager::isSkill1},
        {"isChargeSkill", &StateManager::isChargeSkill},
        {"isSkillPower", &StateManager::isPowerSkill},
        {"isBlock", &StateManager::isBlock},
        {"isTeleport", &StateManager::isTeleport},
        {"isTransform", &StateManager::isTransform},
        {"isHit", &StateManager::isHit},
        {"isHitFalling", &StateManager::isFalling},
        {"isStandUp", &StateManager::isStandUp},
        {"isDie", &StateManager::isDie},
    };
    for (const auto& [name, flag] : kFlags) anim->SetBool(name, (*stateManager).*flag);
    anim->SetFloat("attackCount", static_cast<float>(timePressed));
}

void PlayerController::RunTimers() {
    StateManager& state = *stateManager;
    // `timePressed` feeds the animator's `attackCount`, so a lapsed attack also starts the count
    // again from 0.
    if (Expires(state.isAttack, attackMeleeTimer, kAttackSeconds)) timePressed = 0;
    Expires(state.isSkill1, atkSkill1Timer, kShotSeconds);
    // Both hand effects are set from the flag every frame, so whoever raises `isSkill1` need not
    // switch them on or off.
    effHandL->SetActive(state.isSkill1);
    effHandR->SetActive(state.isSkill1);
    // The end of the charge starts the release without another call. The two phases share
    // `powerSkill1Timer`, which is why the charge flag is cleared before the power flag is raised.
    if (Expires(state.isChargeSkill, powerSkill1Timer, kChargeSeconds)) state.isPowerSkill = true;
    Expires(state.isPowerSkill, powerSkill1Timer, kPowerSeconds);
    Expires(state.isHit, hitNormalTimer, kHitSeconds);
    // The new skin is put on when the transformation ends, not when it starts.
    if (Expires(state.isTransform, transformTimer, kTransformSeconds)) {
        skeletonRig->SetSkin(kTransformedLook);
    }
}

void PlayerController::SlideLeft(float distance, float seconds) {
    // The slide goes left whichever way the figure faces, and its goal is held at the field's left
    // edge.
    const float x = std::max(Object().Position().x - distance, -Field::kEdge);
    Tween::MoveX(Object(), x, seconds).SetEase(Ease::Linear);
}

void PlayerController::OnHit() {
    anim->SetTrigger("Damage");
    stateManager->isHit = true;
    SlideLeft(0.25f, 0.1f);
}

void PlayerController::OnHitFalling() {
    // Set here as well as in `UpdateAnimator`, which has already run when the H key calls this.
    // Otherwise the `Damage` trigger would be set while the animator still had the old value.
    anim->SetBool("isHitFalling", true);
    anim->SetTrigger("Damage");
    stateManager->isFalling = true;
    SlideLeft(2, 0.4f);
}

void PlayerController::OnSkill1() {
    Pool::Spawn(objSkill1Eff, effHandL->Position());
    const float facing = Object().localScale.x;
    // Multiplying by the facing undoes the mirroring. A target 3 to the left gives (-3, 0) * -1 =
    // (3, 0), so the mirrored figure is tilted by the slope alone and not turned upside down.
    Object().localRotation = AngleOf((target->Position() - Object().Position()) * facing);
}

void PlayerController::OnTeleport() {
    if (!stateManager->isTeleport) StartSequence(IETeleport());
}

Sequence PlayerController::IETeleport() {
    stateManager->isTeleport = true;
    skeletonRig->tint = Colors::kClear;
    co_await Seconds{0.15f};
    // The place is worked out after the wait, from where the target is by then. Facing right with
    // the target at x = 2, the figure lands at 3.2, and the next `Update` turns it round.
    Object().SetPosition(target->Position() + Vec2{Object().localScale.x * kBehindTarget, 0});
    skeletonRig->tint = Colors::kWhite;
    co_await Seconds{0.2f};
    stateManager->isTeleport = false;
}

void PlayerController::OnTransform() {
    stateManager->isTransform = true;
}

void PlayerController::OnSkillSpecial1(int id) {
    // The id goes to the animator alone; flags and timings are the same for every id.
    anim->SetFloat("powerSkillCount", static_cast<float>(id));
    stateManager->isChargeSkill = true;
}

void PlayerController::OnCollisionEnter(const Collision& contact) {
    if (contact.other.tag == Tags::kGround) stateManager->isOnGround = true;
}

void PlayerController::OnCollisionExit(const Collision& contact) {
    if (contact.other.tag == Tags::kGround) stateManager->isOnGround = false;
}
