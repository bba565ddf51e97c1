// What the opponent does next: move, attack or charge ki.
#include "battle/enemy/attack_weights.h"
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "core/random_by_weight.h"
#include "data/enums.h"
#include "engine/base/random.h"
#include "powers/base_active_skill.h"

namespace {
// The first two results of `DrawChoice`; the third, 2, has no name and leads to `ChooseByKi`.
constexpr int kMove = 0, kAttack = 1;
/// Nearer than this, the opponent never stops to charge.
constexpr float kTooCloseToCharge = 2;

/// In the order of `AttackWeights`.
constexpr AIState kAttackStates[] = {AIState::MeleeState, AIState::Skill1State,
                                     AIState::SkillPower1State, AIState::SkillPower2State,
                                     AIState::TeleportState};
}  // namespace

void EnemyController::AiAgent() {
    if (!mind.inititiateAI || isFeeze || IsBeaten()) return;
    if (Fight().isTesting || !IsMatchRunning()) return;

    SetState(AIState::None);
    // `OnAttack` leaves its attack index here for one reuse, and it is then read as a choice: 0
    // (melee) moves, 1 (skill 1) attacks again, and 2 to 4 go to `ChooseByKi`.
    if (!mind.gotRandom) storeRandom = DrawChoice();
    mind.gotRandom = false;
    isBlock = isTeleport = false;
    if (isChargeKI) StopKiCharge();

    if (storeRandom == kMove) {
        OnMove();
    } else if (storeRandom == kAttack) {
        OnAttack();
    } else {
        ChooseByKi();
    }
}

int EnemyController::DrawChoice() const {
    if (IsRankedFight()) return RandomByWeight::SpawnByWeight(std::array{5.f, 85.f, 10.f});
    // With full ki there is nothing to charge, so the third choice drops out.
    if (Ki >= MaxKi) return RandomByWeight::RandomTwoElement(50, 50);
    return RandomByWeight::SpawnByWeight(std::array{40.f, 40.f, 20.f});
}

void EnemyController::ChooseByKi() {
    // Tested before the mode, so close to the hero even a raid boss may move instead of attacking.
    if (distanceToPlayerX < kTooCloseToCharge) {
        storeRandom = RandomByWeight::RandomTwoElement(50, 50);
        return storeRandom == kAttack ? OnAttack() : OnMove();
    }
    if (IsMode(GameMode::ApePlanet)) return OnAttack();
    if (IsRankedFight()) {
        // A ranked opponent of another style lets the choice pass, and chooses again next step.
        if (aiStyle != AIStyle::Style1) return;
        // Below the teleport cost it falls through to charging, and `DrawKiTarget` then aims at
        // exactly that cost.
        if (Ki >= KiUsingTele) return OnAttack();
    }
    StartKiCharge(DrawKiTarget());
    mind.inititiateAI = false;
}

void EnemyController::OnAttack() {
    // Closes the gate at the top of `AiAgent`, so no new choice interrupts the attack until the
    // flag is set again.
    mind.inititiateAI = false;
    GetReady();
    mind.gotRandom = true;

    AttackWeights weights = AttackWeights::OfRaidStyle(aiStyle);
    if (!IsMode(GameMode::ApePlanet)) {
        const AttackWeights::Costs costs{activeSkillSpam->KiUsing, activeSkillPower1->KiUsing,
                                         activeSkillPower2->KiUsing, KiUsingTele};
        const bool isNear = distanceToPlayerX <= kMeleeRange;
        // Nothing at all can be paid. From afar the opponent then charges half the time; otherwise
        // `Affordable` leaves only melee. With costs of 60, 40, 20 and 30, that is the case at 10
        // ki.
        const bool isSpent =
            Ki < std::min({costs.power2, costs.power1, costs.skill1, costs.teleport});
        if (isSpent && !isNear && RandomByWeight::RandomTwoElement(50, 50) == 1) {
            return StartKiCharge(DrawKiTarget());
        }
        weights = probs.Affordable(Ki, costs, isNear);
    }
    storeRandom = RandomByWeight::SpawnByWeight(weights.InOrder());
    // `OnTeleport` gives up its state when this timer runs out, so a remainder from the last
    // teleport would cut the new one short.
    if (kAttackStates[storeRandom] == AIState::TeleportState) mind.nrmTimerTele = 0;
    SetState(kAttackStates[storeRandom]);
}

void EnemyController::CheckAIStylePvp() {
    probs = AttackWeights::OfStyle(aiStyle);
}

void EnemyController::SetProbs(float melee, float skill1, float power1, float power2,
                               float teleport) {
    probs = {melee, skill1, power1, power2, teleport};
}

float EnemyController::ReturnRandom() {
    return static_cast<float>(Random::Range(0, 100));
}

float EnemyController::DrawKiTarget() const {
    if (IsRankedFight()) return KiUsingTele;
    // At 120 of 300 ki the draw runs from 60 to 300. A draw of 80 is raised to 120, so the target
    // never lies below the present ki, nor above the maximum.
    const float target = Random::Range(std::trunc((MaxKi - Ki) / 3), MaxKi);
    return std::min(std::max(target, Ki), MaxKi);
}

void EnemyController::StartKiCharge(float target) {
    // The value is an amount of ki to reach, not a speed.
    mind.rateKiRegen = target;
    mind.isOnRegenKi = true;
    SetState(AIState::RegenKI);
}

void EnemyController::StopKiCharge() {
    // Cleared even when no charge is showing, since `StartKiCharge` sets this flag without
    // touching `isChargeKI`.
    mind.isOnRegenKi = false;
    if (isChargeKI) ShowKiCharge(false);
}

void EnemyController::GetReady() {
    // Drops leftover poses so that the attack does not start while still marked as falling, rising
    // or blocking.
    isFalling = isStandUp = isBlock = isTeleport = false;
    StopKiCharge();
}
