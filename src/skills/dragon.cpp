/*
 * Sends creatures darting around the foe unarmed, then diving at it. `OnAction` starts two
 * sequences: one hops toward the current target, the other waits `timeAtkTarget`, stops the hops
 * and starts the armed dive. Meanwhile `Update` moves and steers the creature and draws new
 * targets until the dive begins. `SkillsPowerSnake` sets up a group of the kind that fires itself.
 */
#include "skills/dragon.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"

REGISTER_COMPONENT(DragonSkillShot);
REGISTER_COMPONENT(DragonSkillShot2);
REGISTER_COMPONENT(SkillsPowerSnake);

namespace {
constexpr float kHopSeconds = 0.5f;
constexpr float kArrivalRange = 0.5f;
constexpr float kDiveSecondsPerUnit = 0.05f;
}  // namespace

void DragonSkillShot::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    BindSound(layout);
    layout.Value("flySpeed", flySpeed);
    layout.Value("timeAtkTarget", timeAtkTarget);
    layout.Value("currentRotateSpeed", currentRotateSpeed);
    layout.Value("isFlyAroundScreen", isFlyAroundScreen);
}

void DragonSkillShot::OnInit() {
    Arm(false);
}

void DragonSkillShot::OnAction() {
    // A second `Action` is ignored, so one that fired itself during `Init` does not start its
    // sequences twice.
    if (std::exchange(isActive, true)) return;
    PlaySound();
    // Leaves its parent so as not to depend on it: a nest is recycled 0.6 s after it lets its
    // creatures loose, before their default dive at 0.9 s.
    if (Object().Parent()) Object().SetParent(nullptr);
    hops = StartSequence(DoAppearDragon());
    StartSequence(DoDisAppearDragon());
}

void DragonSkillShot::FindTarget() {
    float x = 0;
    if (isFlyAroundScreen) {
        // The side is judged from the hero's place even when the enemy owns the creature.
        const Caster hero{TargetType::Player};
        const bool heroIsRight = hero.FoePosition().x < hero.Position().x;
        x = static_cast<float>(heroIsRight ? Random::Range(-1, 10) : Random::Range(-10, 1));
    } else {
        x = Random::Range(-5.26f, 5.5f);
    }
    target = caster.FoePosition() + Vec2{x, Random::Range(-4, 4)};
    // Speed grows with distance: at `flySpeed` 3, a point 4 units off gives 12 units a second.
    // Flown straight, any point takes a third of a second, less than the 0.5 s allowed for a hop.
    currentSpeed = flySpeed * glm::distance(Position(), target);
    timeToReachTarget = kHopSeconds;
}

void DragonSkillShot::Update() {
    if (!isActive) return;
    Object().Translate({currentSpeed * Time::Delta(), 0});
    // With the factor 57, a bearing of 180 degrees comes out as about 179.1.
    const float goal = glm::radians(AngleOf(target - Position())) * degreesPerRadian;
    float& rotation = Object().localRotation;
    // Closes a share of the remaining angle: at speed 10 and a step of 1/60 s, a sixth of it. The
    // clamp keeps steps longer than 0.1 s from overshooting.
    rotation += DeltaAngle(rotation, goal) * Clamp01(Time::Delta() * currentRotateSpeed);

    // Once diving, the target must stay where the dive set it; only the steering above goes on.
    if (isOut) return;
    timeToReachTarget -= Time::Delta();
    if (timeToReachTarget < 0 || glm::distance(Position(), target) < kArrivalRange) FindTarget();
}

Sequence DragonSkillShot::DoAppearDragon() {
    const auto step = [this] {
        Object().SetPosition(MoveTowards(Position(), target, currentSpeed * Time::Delta()));
    };
    co_await Seconds{0.01f};
    FindTarget();
    step();
    while (Position() != target) {
        step();
        co_await Seconds{kHopSeconds};
    }
}

Sequence DragonSkillShot::DoDisAppearDragon() {
    co_await Seconds{timeAtkTarget};
    Arm(true);
    isOut = true;
    // Stopped before `target` changes, so that no late hop moves the creature during its dive.
    hops.Stop();
    target = caster.FoePosition();
    // The time follows the distance, 10 units taking 0.5 s, so every dive has the same speed. It
    // aims at where the foe stood when the dive began.
    MoveToDir(target, glm::distance(Position(), target) * kDiveSecondsPerUnit)
        .OnComplete(*this, [this] { isHandedBack ? Pool::Recycle(Object()) : Object().Destroy(); });
}

DragonSkillShot2::DragonSkillShot2() {
    timeAtkTarget = 0.9f;
    degreesPerRadian = glm::degrees(1.f);
    isHandedBack = true;
}

void DragonSkillShot2::OnInit() {
    DragonSkillShot::OnInit();
    // Comes after the base call, which disarms the hit box; `Init` has already set the owner that
    // the flight needs.
    Action();
}

void SkillsPowerSnake::Bind(Binder& layout) {
    layout.Field("arrSnakes", arrSnakes);
}

void SkillsPowerSnake::InitSkill(Caster owner, const HitSpec& spec) {
    for (const auto& snake : arrSnakes) {
        if (owner.IsHero()) {
            Log::Debug("======> DAMAGE: {} | factor: {}", owner.Damage(), spec.damage);
        }
        // This also launches the creature, since its `OnInit` calls `Action`.
        SkillExtenstions::InitSkill(snake->Object(), owner, spec);
    }
    Pool::RecycleAfter(Object(), 0.6f);
}
