// The opponent's step, and the states that only count time.
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "core/random_by_weight.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"
#include "platform/dev_keys.h"

REGISTER_COMPONENT(EnemyView);

namespace {
constexpr float kNormalWait = 1;
constexpr float kCloseWait = 0.5f;
constexpr float kBlockSeconds = 1.5f;
constexpr float kHitStun = 0.5f;
/// The fall itself, and half a second on the ground.
constexpr float kFallSeconds = 0.7f + 0.5f;
constexpr float kStandUpSeconds = 0.6f;
}  // namespace

void EnemyView::Update() {
    if (Fight().isPaused) return;
    States();
    AiAgent();
    UpdateEnemy();
    CheckDirection();
    // Two steps a frame: the AI's pace is tuned to twice `MoveSpeed`.
    Movement();
    Movement();
    UpdateAnimator();
}

void EnemyController::InitInfor() {
    StopAllSequences();
    dash.Kill();
    mind = {};
    boxCollider2D->SetEnabled(true);
    BaseEnemy::InitInfor();
    CheckAIStylePvp();
}

void EnemyController::States() {
    switch (aiState) {
    case AIState::NormalState: return Wait(mind.nrmTimer, kNormalWait);
    case AIState::CloseState: return Wait(mind.closeTimer, kCloseWait);
    case AIState::BlockState: return BlockStates();
    case AIState::HitState: return HitStates();
    case AIState::HitFallingState: return HitFallingState();
    case AIState::MeleeState: return OnMeleeAtk();
    case AIState::Skill1State: return OnSkill1Spam();
    case AIState::SkillPower1State: return OnSkillPower1();
    case AIState::SkillPower2State: return OnSkillPower2();
    case AIState::TeleportState: return OnTeleport();
    case AIState::ResetAI: return ResetAI();
    case AIState::RegenKI: return OnRegenKi();
    case AIState::DieState: return DieState();
    default: return;
    }
}

void EnemyController::UpdateEnemy() {
    ScaleCheck();
    MirrorSlots();

    if (isHit && RunsOut(mind.timerHitNormal, kHitStun)) {
        isHit = false;
        if (!isBlock) SetState(AIState::ResetAI);
    }
    if (DevKeys::Down("U")) OnUsingSpecialSkill();
    if (isUsingBreakThrough && RunsOut(mind.timerUsingBreak, limitTimeBreak)) OnEndSkillSpecial();
}

void EnemyController::CheckDirection() {
    const Vec2 gap = glm::abs(Foe().Position() - Position());
    distanceToPlayerX = gap.x;
    distanceToPlayerY = gap.y;
}

void EnemyController::Wait(float& timer, float seconds) {
    if (RunsOut(timer, seconds)) mind.inititiateAI = true;
}

void EnemyController::ResetAI() {
    if (!RunsOut(mind.aiTimer, aiStatesLife)) return;
    mind.gotRandom = mind.inititiateAI = false;
    if (isFalling) isFalling = isStandUp = false;

    // A ranked fight always takes the short wait, and its draw uses up a number as any reset does.
    storeRandom = IsRankedFight() ? RandomByWeight::SpawnByWeight(std::array{100.f, 0.f})
                                  : RandomByWeight::RandomTwoElement(60, 40);
    SetState(storeRandom == 0 ? AIState::CloseState : AIState::NormalState);
}

void EnemyController::BlockStates() {
    // A hit that breaks the block leaves it to the end of the stun to move the AI on.
    if (!isBlock || !RunsOut(mind.blockTimer, kBlockSeconds)) return;
    isBlock = false;
    SetState(AIState::CloseState);
}

void EnemyController::HitFallingState() {
    if (isFalling && RunsOut(mind.timerHitFalling, kFallSeconds)) {
        isFalling = false;
        isStandUp = true;
    }
    // A finisher cuts a stand-up short; if it then cannot knock down, the wait must still end.
    if (IsDown() && !(isStandUp && RunsOut(mind.timerStandUp, kStandUpSeconds))) return;
    isFalling = isStandUp = false;
    SetState(AIState::NormalState);
}

void EnemyController::HitStates() {
    if (!isHit || !RunsOut(mind.hitTimer, hitRate)) return;
    isHit = false;
    if (!isBlock) SetState(AIState::ResetAI);
}

void EnemyController::OnRegenKi() {
    if (!mind.isOnRegenKi) return;
    if (Ki < mind.rateKiRegen) {
        Ki = std::min(Ki + incPowerKI, MaxKi);
        ShowKiCharge(true);
        if (Ki < MaxKi) return;
    }
    ShowKiCharge(false);
    mind.isOnRegenKi = false;
    SetState(AIState::ResetAI);
}

void EnemyController::DieState() {
    if (isDie) return;
    isDie = isFeeze = true;
    OnReset();
    isHit = isFalling = isStandUp = isBlock = false;
}
