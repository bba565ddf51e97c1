#include "skills/skill_multi_ball.h"

#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "platform/dev_keys.h"

REGISTER_COMPONENT(SkillMultiBall);

namespace {
constexpr float kLife = 1.4f;
constexpr float kRange = 25;
constexpr float kHighestRise = 2.5f;
/// The progress at which a ball has fallen in behind the first, and at which it has gone all the
/// way.
constexpr float kInLine = 0.35f, kArrived = 0.5f;

/// A cubic from `from` to `to` over `span`, leaving and arriving with those slopes.
float Hermite(float from, float to, float leaving, float arriving, float span, float share) {
    const float s = std::clamp(share, 0.f, 1.f), s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from + (s3 - 2 * s2 + s) * span * leaving +
           (-2 * s3 + 3 * s2) * to + (s3 - s2) * span * arriving;
}
}  // namespace

void SkillMultiBall::Bind(Binder& layout) {
    BaseSkill::Bind(layout);
    layout.Field("arrobjSkill", arrobjSkill);
    layout.Value("arrPosY", arrPosY);
    layout.Value("speed", speed);
    if (arrPosY.size() != arrobjSkill.size()) layout.Fail("every ball needs its time in arrPosY");
}

void SkillMultiBall::OnAction() {
    // The balls are its children, so their curves run along its own +x, which now points at the
    // foe. Run along the world's +x instead, a volley cast from the right of its foe would fly away
    // from it and could never land.
    TurnToward(caster.FoePosition());
    const Vec2 lead = arrobjSkill.front()->localPosition;
    for (size_t i = 0; i < arrobjSkill.size(); ++i) {
        StartSequence(SingleHit(arrobjSkill[i], lead, arrPosY[i]));
    }
    Pool::RecycleAfter(Object(), std::min(kLife, 1 / speed));
}

void SkillMultiBall::Update() {
    if (DevKeys::Down("Space")) Action();
}

Sequence SkillMultiBall::SingleHit(Ref<GameObject> ball, Vec2 lead, float riseTime) {
    const Vec2 start = ball->localPosition;
    const float top = start.y + kHighestRise * Random::Value();
    // The highest point is passed smoothly: there the path keeps the mean slope of its two halves.
    const float tilt = ((top - start.y) / riseTime + (lead.y - top) / (kInLine - riseTime)) / 2;
    for (float progress = 0;; progress += speed * Time::Delta()) {
        const Vec2 next{
            glm::mix(start.x, lead.x + kRange, glm::smoothstep(0.f, kArrived, progress)),
            progress < riseTime ? Hermite(start.y, top, 0, tilt, riseTime, progress / riseTime)
                                : Hermite(top, lead.y, tilt, 0, kInLine - riseTime,
                                          (progress - riseTime) / (kInLine - riseTime))};
        if (next != ball->localPosition) ball->localRotation = AngleOf(next - ball->localPosition);
        ball->localPosition = next;
        co_await NextFrame{};
    }
}
