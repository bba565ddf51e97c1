// The opponent's five attacks.
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "powers/base_active_skill.h"

namespace {
constexpr float kDashStandOff = 1.5f;
constexpr float kDashSecondsPerUnit = 0.1f;
/// In a ranked fight a strike first closes a larger gap in height.
constexpr float kStrikeHeight = 2;
constexpr float kTeleportDelay = 0.15f;
constexpr float kTeleportRecovery = 0.2f;
constexpr float kTeleportStateLimit = 1;
constexpr float kBehindHero = 0.5f;
}  // namespace

void EnemyController::OnMeleeAtk() {
    // A reeling fighter plays no strike, so it must not lunge for one either.
    if (IsOnMeleeAtk || isHit || IsBeaten()) return;
    IsOnMeleeAtk = true;

    const Vec2 hero = Foe().Position();
    if (distanceToPlayerX > kMeleeRange) {
        const Vec2 target{hero.x - Facing() * kDashStandOff, hero.y};
        ShowAdvance();
        DashAndStrike(target, std::abs(target.x - Position().x) * kDashSecondsPerUnit);
    } else if (IsRankedFight() && distanceToPlayerY > kStrikeHeight) {
        DashAndStrike({Position().x, hero.y}, distanceToPlayerY * kDashSecondsPerUnit);
    } else {
        activeMeleeAtk->ActiveSkill();
    }
}

void EnemyController::DashAndStrike(Vec2 target, float seconds) {
    dash = Tween::Move(Object(), target, seconds).SetEase(Ease::Linear).OnComplete(*this, [this] {
        MoveEnd();
        activeMeleeAtk->ActiveSkill();
    });
}

void EnemyController::OnSkill1Spam() {
    if (IsOnSkill1) return;
    if (IsDown()) {
        mind.inititiateAI = false;
        return SetState(AIState::NormalState);
    }
    if (Ki < kiUsingSkill1) return OnMeleeAtk();
    // It counts as shooting until its slot decides against another shot, gap included.
    IsOnSkill1 = isSkill1 = true;
    Ki -= kiUsingSkill1;
    skill1Count = 1 - skill1Count;
    activeSkillSpam->ActiveSkill();
}

void EnemyController::OnSkillPower1() {
    StartPower(0, IsOnSkillPower1, kiUsingPower1);
}

void EnemyController::OnSkillPower2() {
    StartPower(1, IsOnSkillPower2, kiUsingPower2);
}

void EnemyController::StartPower(int power, bool& started, float cost) {
    // One power at a time: a hero's power may send the AI on while its own is still released.
    if (started || IsCasting()) return;
    if (IsDown()) {
        mind.inititiateAI = false;
        return SetState(AIState::ResetAI);
    }
    // The first power names its slot even when ki is short, so the mirrors follow that slot.
    if (power == 0) powerSkillCount = 0;
    if (Ki < cost) return OnMeleeAtk();
    started = true;
    powerSkillCount = power;
    Ki -= cost;
    RunningPower().ActiveSkill();
}

void EnemyController::FinishAction() {
    IsOnMeleeAtk = IsOnSkill1 = IsOnSkillPower1 = IsOnSkillPower2 = isSkill1 = false;
    SetState(AIState::ResetAI);
}

void EnemyController::OnTeleport() {
    if (IsBeaten()) return;
    if (RunsOut(mind.nrmTimerTele, kTeleportStateLimit)) SetState(AIState::ResetAI);
    if (mind.isTeleportRunning) return;

    mind.isTeleportRunning = isTeleport = true;
    isFalling = isStandUp = false;
    StopKiCharge();
    Ki = std::max(Ki - KiUsingTele, 0.f);
    StartSequence(IETeleport(kTeleportDelay));
}

Sequence EnemyController::IETeleport(float delay) {
    co_await Seconds{delay};
    TeleportBehindFoe(kBehindHero);
    if (isFalling) {
        isFalling = isStandUp = false;
    } else {
        co_await Seconds{kTeleportRecovery};
    }
    isTeleport = mind.isTeleportRunning = mind.inititiateAI = false;
    SetState(AIState::ResetAI);
}
