// The hero's step: the stick, its moves, and the timers of its hit reactions.
#include "battle/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "battle/hero/shadow_clone.h"
#include "data/fighter_ids.h"
#include "engine/scene/binder.h"
#include "engine/ui/stick.h"
#include "platform/dev_keys.h"
#include "powers/base_active_skill.h"

REGISTER_COMPONENT(PlayerGoku);
REGISTER_COMPONENT(PlayerVegeta);
REGISTER_COMPONENT(PlayerView);

namespace {
constexpr float kHitStun = 0.16f;
constexpr float kFallSeconds = 0.7f;
constexpr float kStandUpSeconds = 0.6f;
constexpr float kComboOfGodSeconds = 5;
constexpr float kViewStartDelay = 4;

/// For the hero, `Foward` is to the right and `Back` to the left, whichever way it faces.
MoveType DirectionOf(float stickAngle) {
    if (stickAngle >= 45 && stickAngle <= 135) return MoveType::Foward;
    if (stickAngle >= -45 && stickAngle < 45) return MoveType::Up;
    if (stickAngle >= -135 && stickAngle < -45) return MoveType::Back;
    return MoveType::Down;
}

constexpr std::pair<std::string_view, MoveType> kDeveloperMoves[] = {
    {"D", MoveType::Foward}, {"A", MoveType::Back}, {"W", MoveType::Up}, {"S", MoveType::Down}};
}  // namespace

void PlayerGoku::Update() {
    if (Fight().isPaused) return;
    UpdatePlayer();
    UpdateAnimator();
}

void PlayerView::Update() {
    UpdatePlayer();
    UpdateAnimator();
}

Sequence PlayerView::IEWaitStart() {
    co_await Seconds{kViewStartDelay};
    Init();
}

void CharController::UpdatePlayer() {
    ScaleCheck();
    // The moves of this step still see the slots as the last step left them.
    ReadStick();
    if (DevKeys::enabled) ReadDeveloperKeys();
    MirrorSlots();
    UpdateReactions();
    UpdateSpecialForm();
    if (isActiveComboOfGod && RunsOut(timerComboOfGod, kComboOfGodSeconds)) {
        isActiveComboOfGod = false;
    }
    if (isStandUp && RunsOut(timerStandUp, kStandUpSeconds)) isStandUp = false;
}

void CharController::ReadStick() {
    Stick& joystick = *Fight().btnSkillCanvas->joystick;
    stick = {joystick.h, joystick.v};
    if (stick == Vec2{}) {
        OnIdle();
    } else {
        Movement(DirectionOf(joystick.angle));
    }
    if (std::exchange(joystick.isTouchEnd, false)) Lesson::Pass(Lesson::kMove);
}

void CharController::ReadDeveloperKeys() {
    for (const auto& [key, direction] : kDeveloperMoves) {
        if (DevKeys::Held(key)) return Movement(direction);
    }
    // A clone would call up clones of its own.
    if (DevKeys::Held("V") && Fight().charController == this) Player::CloneShadowHero(*this);
}

void CharController::UpdateReactions() {
    if (isHit && RunsOut(timerHitNormal, kHitStun)) isHit = false;
    if (isFalling) timerHitFalling += Time::Delta();
    if (isFalling && timerHitFalling > kFallSeconds) {
        if (IsDropping()) {
            // Still in the air: it starts to get up on the way down, and the ground ends the fall.
            if (!isDie) isStandUp = true;
        } else if (Hp > 0) {
            isStandUp = true;
            timerHitFalling = 0;
            if (!isDie) isFalling = false;
        } else {
            isDie = true;
            timerHitFalling = 0;
        }
    }
}

bool CharController::CanMove() const {
    if (!IsMatchRunning() || (Lesson::IsRunning() && !Lesson::IsAt(Lesson::kMove))) return false;
    if (activeMeleeAtk->isSkilling || isAttack || isBlock || isSpecialMeleeAtk || isChargeSkill ||
        isHit || IsDown())
        return false;
    if (isTransformSpecial || Foe().isTransformSpecial) return false;
    const bool walksInPower2 =
        charID == CharacterID::IchigoShinigami || charID == CharacterID::BankaiIchigo;
    return !isPowerSkill || (walksInPower2 && powerSkillCount == 1);
}

void CharController::Movement(MoveType direction) {
    if (direction == MoveType::None) return OnIdle();
    if (!CanMove()) return;
    isMove = true;

    if (direction == MoveType::Up) {
        ShowMove(direction);
        if (Position().y < Field::kCeiling) Move({0, 1});
    } else if (direction == MoveType::Down) {
        if (isOnGround) return;
        ShowMove(direction);
        Move({0, -1});
    } else {
        const float way = direction == MoveType::Foward ? 1 : -1;
        const bool isAway = way != Facing();
        // The walk is shown even where the hero can go no farther.
        ShowMove(isAway ? MoveType::Back : MoveType::Foward);
        // The camera cannot spread any wider.
        if (isAway && Fight().cameraController->centerPosition > Fight().maxCenterPoint) return;
        if (Position().x * way >= Field::kEdge) return;
        Move({way, 0});
    }
}

void CharController::Move(Vec2 direction) {
    if (Fight().isMove8Direction) {
        direction = {stick.x, isOnGround ? std::max(stick.y, 0.f) : stick.y};
    }
    const Vec2 to = Position() + direction * MoveSpeed * Time::Delta();
    SetPosition(glm::clamp(to, {-Field::kEdge, minY}, {Field::kEdge, Field::kCeiling}));
}

void CharController::OnIdle() {
    isMove = false;
    ShowMove(MoveType::None);
}
