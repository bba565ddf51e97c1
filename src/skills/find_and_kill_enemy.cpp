#include "skills/find_and_kill_enemy.h"

#include "engine/scene/binder.h"
#include "engine/scene/pool.h"

REGISTER_COMPONENT(FindAndKillEnemy);
REGISTER_COMPONENT(UpdateDragon);

namespace {
constexpr float kLife = 2;
constexpr float kHitRange = 0.5f;
/// In its last half second it turns hard enough to snap onto the foe.
constexpr float kSnapAge = 1.5f;
constexpr float kSnapTurn = 2000;
}  // namespace

void FindAndKillEnemy::OnInit() {
    Arm(false);
    Object().localRotation = gocbay;
    isFlying = true;
}

void FindAndKillEnemy::Update() {
    if (!isFlying) return;
    age += Time::Delta();
    if (age > kLife) return Pool::Recycle(Object());
    if (age > kSnapAge) velospeed = kSnapTurn;

    const Vec2 foe = caster.FoePosition();
    const Vec2 heading = Direction(Object().localRotation);
    Arm(glm::distance(foe, Position()) < kHitRange);
    if (std::max(std::abs(foe.x), std::abs(foe.y)) <= steeringBound) {
        const Vec2 toFoe = Normalized(foe - Position());
        turnRate = (heading.x * toFoe.y - heading.y * toFoe.x) * velospeed;
    }
    Object().SetPosition(Position() + heading * velo * Time::Delta());
    Object().localRotation += turnRate * Time::Delta();
}
