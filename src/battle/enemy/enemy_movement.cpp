// Where the opponent goes: chosen moves, the retreat from a melee hit, and the dodge.
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "core/random_by_weight.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/time/time.h"

namespace {
/// An advance stops this far short of the hero.
constexpr float kStandOff = 2;
constexpr float kArrived = 0.01f;
/// A move that has taken the opponent this far from the hero along x stops.
constexpr float kLostSight = 38;
constexpr float kDodgeDelay = 0.5f;
constexpr float kDodgeHeight = 3;
constexpr float kLowestDodge = -4;
}  // namespace

// Picks a target and hands it to Movement, which takes the steps. isMove keeps a later call from
// choosing again before OnMoveEnded clears it.
void EnemyController::OnMove() {
    if (isMove || isFeeze || IsBeaten()) return;
    mind.inititiateAI = false;
    isMove = true;
    SetState(AIState::MoveState);
    GetReady();
    // A target that was already chosen is kept, and the steps towards it simply resume.
    if (mind.isFindVtMoved) {
        mind.isStepping = true;
        return;
    }

    const Vec2 hero = Foe().Position();
    const bool isAbove = Position().y > hero.y;
    const bool isFar = distanceToPlayerX > kMeleeRange;
    storeRandom = RandomByWeight::RandomTwoElement(50, 50);
    // Marks the draw as already made, so it stands until ResetAI clears the mark.
    if (isAbove || !isFar) mind.gotRandom = true;

    if (storeRandom == 1) {
        // The vertical move keeps x and levels with the hero: from (10, 3) with the hero at (4,
        // 1), it goes down to (10, 1).
        StartMove(isAbove ? MoveType::Down : MoveType::Up, {Position().x, hero.y});
    } else if (isFar) {
        if (isAbove) Log::Debug("On Move Forward");
        // Stops on the opponent's own side of the hero: with the hero at x 5 and Facing() at 1,
        // the target is x 3.
        StartMove(MoveType::Foward, {hero.x - Facing() * kStandOff, hero.y});
    } else {
        StartMove(MoveType::Back, DrawRetreat());
    }
}

// Only x changes. The target may lie beyond the field, in which case Move stops at the edge and
// ends the move there.
Vec2 EnemyController::DrawRetreat() const {
    return Position() + Vec2{Random::Range(3.f, Foe().Position().x - Facing() * 20), 0};
}

// Replaces any move under way. It sets neither isMove nor the AI state; that is left to the
// caller.
void EnemyController::StartMove(MoveType direction, Vec2 target) {
    mind.moveType = direction;
    mind.vtDir = target;
    mind.isFindVtMoved = mind.isStepping = true;
}

void EnemyController::Movement() {
    if (!mind.isStepping || IsBeaten()) return;
    ShowMove(mind.moveType);
    Move();
}

// Ends on arrival, when the hero is too far off, or at the field's edge. Without the edge test, a
// target outside the field would never be reached and the move would not end. The distance to the
// hero is the one CheckDirection measured earlier in the same step.
void EnemyController::Move() {
    Vec2 position = MoveTowards(Position(), mind.vtDir, MoveSpeed * Time::Delta());
    position.x = std::clamp(position.x, -Field::kEdge, Field::kEdge);
    SetPosition(position);
    if (glm::distance(position, mind.vtDir) < kArrived || distanceToPlayerX > kLostSight ||
        std::abs(position.x) >= Field::kEdge) {
        OnMoveEnded();
    }
}

void EnemyController::OnMoveEnded() {
    MoveEnd();
    isMove = mind.isFindVtMoved = mind.isStepping = false;

    // An ordinary move goes on to a wait. A retreat from a strike teleports if there is ki for it,
    // or else charges up to that amount.
    if (!mind.isMoveWhenHitting) {
        SetState(IsDown() ? AIState::ResetAI : AIState::CloseState);
    } else if (Ki >= KiUsingTele) {
        OnTeleport();
    } else {
        mind.isMoveWhenHitting = false;
        mind.gotRandom = true;
        StartKiCharge(KiUsingTele);
    }
}

void EnemyController::OnAppear() {
    if (isChargeSkill || isSkill1 || isTeleport || IsDown() || IsBeaten()) return;
    if (Random::Range(0, 2) != 1) return;
    Log::Debug("=============ON APPEAR===============");
    // States does nothing for Appear, so the AI stays idle through the delay and the dodge until
    // OnMoveEnded sets another state.
    SetState(AIState::Appear);
    StartSequence(IEAppearPlayer());
}

Sequence EnemyController::IEAppearPlayer() {
    co_await Seconds{kDodgeDelay};
    // Ki is read after the delay, as it may have changed meanwhile. Of 100 calls that pass the
    // checks in OnAppear, about 50 do nothing, 25 teleport and 25 move; without enough ki, all 50
    // dodges are moves.
    if (Random::Range(0, 2) == 0 && Ki >= KiUsingTele) {
        OnTeleport();
    } else {
        AppearMove();
    }
}

void EnemyController::AppearMove() {
    Log::Debug("===========ON APPEAR MOVE================");
    const float heroY = Foe().Position().y;
    bool goesDown = false;
    if (Random::Range(0, 2) == 1) {
        Log::Debug("===========ON APPEAR MOVE RD = 1 ================");
        // Goes down only with at least 3 of room above the lowest point: from y 0 the room is 4,
        // so down; from y -2 it is 2, so up.
        goesDown = std::abs(kLowestDodge - Position().y) >= kDodgeHeight;
    } else {
        Log::Debug("===========ON APPEAR MOVE RD = 0 ================");
        // Here the hero's height decides: up is the rule, and down is taken when the hero is
        // within 3 of the ceiling.
        goesDown = std::abs(Field::kCeiling - std::abs(heroY)) < kDodgeHeight;
        if (goesDown) {
            Log::Debug("===========ON APPEAR MOVE RD = 0 --> Move Down ================");
        } else {
            Log::Debug("===========ON APPEAR MOVE RD = 0 --> Move Up ================");
        }
    }
    // With the hero at y -2, going down would aim at -5, and the clamp makes it -4.
    const float y = goesDown ? std::clamp(heroY - kDodgeHeight, kLowestDodge, Field::kCeiling)
                             : heroY + kDodgeHeight;
    StartMove(goesDown ? MoveType::Down : MoveType::Up, {Position().x, y});
    // Keeps OnMove from choosing another move during the dodge.
    isMove = true;
}
