// What happens to either fighter when it is touched: sparks, slides, falls and landings.
#include "battle/camera_controller.h"
#include "battle/fighter/caster.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/fighter_base.h"
#include "battle/fighter/fighter_body.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/pool.h"
#include "powers/base_active_skill.h"

namespace {
constexpr float kPushSeconds = 0.1f;
constexpr float kFlightDistance = 7, kFlightSeconds = 0.7f;
constexpr float kSlowMotionScale = 0.4f, kSlowMotionSeconds = 1.5f;
constexpr float kSkillShakeSeconds = 0.3f;
constexpr float kStrikeShakeSeconds = 0.1f, kStrikeShake = 0.1f;
constexpr float kStrikeSparkSeconds = 0.2f;

void ShowHitEffect(int index, Vec2 point, float seconds) {
    Pool::RecycleAfter(Pool::Spawn(GameManager::lstEffHit[index], point), seconds);
}
}  // namespace

// Only the opposite side's tags are matched, so a fighter's own strike boxes do not count against
// it. The foe is the striker here, which is why a finisher holds the foe's pose as well.
void FighterBase::OnCollisionEnter(const Collision& contact) {
    const std::string& tag = contact.other.tag;
    if (tag == Tags::kGround) {
        isOnGround = true;
        OnGroundContact();
    } else if (tag == Tags::kMelee[Opposite(side)]) {
        OnMeleeContact(contact.point);
    } else if (tag == Tags::kFinisher[Opposite(side)]) {
        Foe().body->HitStop(true);
        OnFinisherContact(contact.point);
    }
}

void FighterBase::OnCollisionExit(const Collision& contact) {
    if (contact.other.tag == Tags::kGround) isOnGround = false;
}

HitSpec FighterBase::FinisherHit() const {
    return {.damage = 2 * Foe().AttackValue(),
            .idEffHit = HitEffect::kFinisher,
            .timeDesEffHit = 0.4f,
            .isTurnOffColl = false};
}

void FighterBase::ShowImpact(const HitSpec& hit, GameObject* attacker, Vec2 point) {
    if (hit.isDestroyWhenHit && attacker) Pool::RecycleAfter(attacker, hit.timeDestroy);
    ShowHitEffect(hit.idEffHit, point, hit.timeDesEffHit);
    // The hit's timeShaking goes in as the second argument, where ShowStrike passes its strength:
    // it sets how hard the camera shakes, while the duration is fixed.
    if (hit.isShake) Caster::Camera().Shake(kSkillShakeSeconds, hit.timeShaking);
    if (!isBlock) Flinch(hit.isHitFalling);
}

void FighterBase::Flinch(bool isHeavy) {
    skeletonRig->Flash();
    // The freeze starts on the body's fourth LateUpdate from here. Another hit before then
    // restarts that count and replaces the length, so a light hit can shorten a heavy one's hold.
    body->HitStop(isHeavy);
    // A second hit does not renew the stun, but it should still be seen to land.
    if (anim->IsInState("hit")) anim->Play("hit");
}

void FighterBase::ShowSpark(int effect, Vec2 point) {
    // Both boxes of a strike land in one step, and two sparks would hide the fighters.
    if (std::exchange(lastSparkStep, Time::Frame()) == Time::Frame()) return;
    // Must come before FrontX, which depends on the facing. The spark takes its height from the
    // contact but its x from the drawn body.
    ScaleCheck();
    ShowHitEffect(effect, {body->FrontX(), point.y}, kStrikeSparkSeconds);
}

void FighterBase::ShowStrike(int effect, Vec2 point) {
    ShowSpark(effect, point);
    Caster::Camera().Shake(kStrikeShakeSeconds, kStrikeShake);
    Flinch(false);
    Foe().body->HitStop(false);
}

// Only the striker's pose is held: the blocker neither flashes nor freezes.
void FighterBase::ShowBlockedStrike(Vec2 point, bool shakes) {
    ShowSpark(HitEffect::kBlocked, point);
    if (shakes) Caster::Camera().Shake(kStrikeShakeSeconds, kStrikeShake);
    Foe().body->HitStop(false);
}

void FighterBase::InterruptSkills() {
    Pool::Recycle(objSkill);
    Pool::Recycle(objSkill_Bonus);
    RunningPower().Cancel();
    activeSkillPower1->OnInterrupted();
    activeSkillPower2->OnInterrupted();
    activeSkillPower1->ClearChargeTime();
    // At once: a power that is started again in the next step must enter its charge anew.
    if (IsCasting()) anim->Play("hit");
    isChargeSkill = isPowerSkill = false;
    using enum FighterEffect;
    // Shield and Aura are left out on purpose of this list's effect: an interrupt does not hide
    // them.
    for (const FighterEffect glow : {HandL, HandR, ChargeKi, Charge, ChargeWhite, More, Helper}) {
        ShowEffect(glow, false);
    }
    AimAtFoe(false);
}

void FighterBase::EndCloseUp() {
    Caster::Camera().ShowBoth();
    Fight().bgBlack->SetActive(false);
}

void FighterBase::TeleportBehindFoe(float distance) {
    // A slide left running would drag the fighter back onto its old path. Vanish puffs where the
    // body still is, so it precedes the move; Reappear follows it, and makes the body snap to the
    // new place instead of gliding there.
    push.Kill();
    flight.Kill();
    body->Vanish();
    SetPosition(Foe().Position() + Vec2{Facing() * distance, 0});
    ScaleCheck();
    body->Reappear();
}

// Aims for a gap from the foe, not a distance from here. With the foe at 2 and the fighter at 5, a
// distance of 7 gives a gap of 10 and a target of 12. Within reach, a gap of 16 plus 7 is cut to
// 18. The field's edge limits the target last, and at equal x the slide goes left.
Tween FighterBase::SlideAway(float distance, float seconds, bool isWithinReach) {
    const float foeX = Foe().Position().x;
    const float away = Position().x > foeX ? 1 : -1;
    float gap = std::abs(Position().x - foeX) + distance;
    if (isWithinReach) gap = std::min(gap, Field::kWidestGap);
    const float x = std::clamp(foeX + away * gap, -Field::kEdge, Field::kEdge);
    return Tween::MoveX(Object(), x, seconds).SetEase(Ease::Linear);
}

void FighterBase::Push(float distance, bool isWithinReach) {
    // Two slides at once would tear the fighter back and forth.
    if (!flight.IsPlaying()) push = SlideAway(distance, kPushSeconds, isWithinReach);
}

void FighterBase::KnockDown(float gravity) {
    isFalling = true;
    StartDrop(gravity);
    Fight().PlaySlowMotionEffect(kSlowMotionScale, kSlowMotionSeconds);
    push.Kill();
    flight = SlideAway(kFlightDistance, kFlightSeconds, true).OnComplete(*this, [this] {
        // A fighter still in the air when the slide ends makes no dust here; Land raises it at
        // touchdown.
        if (isOnGround) body->Thud();
    });
}

// Gravity must be above zero, because IsDropping tells a drop by that alone. On the ground nothing
// changes, so Land has nothing to end.
void FighterBase::StartDrop(float gravity) {
    if (isOnGround) return;
    rigidbody2D->gravityScale = gravity;
    rigidbody2D->freezeY = false;
}

void FighterBase::StopDrop() {
    rigidbody2D->gravityScale = 0;
    rigidbody2D->freezeY = true;
}

// True once per drop: StopDrop clears the gravity, so a repeated call returns false and raises no
// second thud.
bool FighterBase::Land() {
    if (!IsDropping()) return false;
    StopDrop();
    body->Thud();
    return true;
}

bool FighterBase::IsDropping() const {
    return rigidbody2D->gravityScale > 0;
}

void FighterBase::TakePlaceOf(FighterBase& other) {
    // Resetting comes first so that it cannot undo the values copied below. A fighter at 30 of 100
    // Hp hands over exactly that, not a full bar.
    ResetState();
    Hp = other.Hp;
    MaxHp = other.MaxHp;
    Ki = other.Ki;
    MaxKi = other.MaxKi;
    isDie = other.isDie;
    isOnGround = other.isOnGround;
    SetPosition(other.Position());
    other.SetActive(false);
    SetActive(true);
    ScaleCheck();
    body->Transform();
}
