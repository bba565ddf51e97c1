#include "skills/find_and_kill_enemy.h"

#include "engine/draw/effect.h"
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

void FindAndKillEnemy::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    BindSound(layout);
    layout.Value("materials", materials);
    layout.OptionalField("particle", particle);
}

void FindAndKillEnemy::SetColor(int look) {
    const auto index = static_cast<std::size_t>(look);
    if (look >= 0 && index < materials.size()) {
        if (auto* effect = Object().GetComponent<Effect>()) effect->SetGlow(materials[index]);
    }
    if (look < 0 || index >= particle.size()) return;
    for (std::size_t i = 0; i < particle.size(); ++i) particle[i]->SetActive(i == index);
}

void FindAndKillEnemy::OnInit() {
    Arm(false);
    Object().localRotation = gocbay;
    // Launched at a foe that it may not steer at, it flies on along its launch heading.
    velocity = Direction(gocbay) * velo;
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
    // Beyond the bound it is not steered: it keeps both its last turn and its last velocity.
    if (std::max(std::abs(foe.x), std::abs(foe.y)) <= steeringBound) {
        const Vec2 toFoe = Normalized(foe - Position());
        turnRate = (heading.x * toFoe.y - heading.y * toFoe.x) * velospeed;
        velocity = heading * velo;
    }
    Object().SetPosition(Position() + velocity * Time::Delta());
    Object().localRotation += turnRate * Time::Delta();
}
