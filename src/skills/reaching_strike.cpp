/*
 * Stretches a line and its box collider together toward the foe, in seven steps of one frame each.
 * `Init` starts the sequence; each step finds the foe again, so aim and length follow a foe that
 * moves meanwhile.
 */
#include "skills/reaching_strike.h"

#include "engine/draw/line.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"
#include "skills/beam.h"

REGISTER_COMPONENT(ReachingStrike);

namespace {
constexpr int kSteps = 7;
constexpr float kShortest = 1.2f, kLongest = 20;
}  // namespace

void ReachingStrike::Bind(Binder& layout) {
    SkillsMovement::Bind(layout);
    layout.Field("line", line);
    if (!hitBox.As<BoxCollider>()) layout.Fail("a reaching strike needs a box collider");
}

void ReachingStrike::OnInit() {
    SkillsMovement::OnInit();
    StartSequence(Stretch());
}

Sequence ReachingStrike::Stretch() {
    for (int step = 1; step <= kSteps; ++step) {
        const GameObject* anchor = Object().Parent();
        // The foe's place is brought into the anchor's space, where `localPosition` is measured;
        // without an anchor the two spaces are the same.
        const Affine toAnchor = anchor ? anchor->WorldTransform().Inverse() : Affine();
        const Vec2 way = toAnchor.Apply(caster.FoePosition()) - Object().localPosition;
        // A foe inside the owner's reach is hit by the box's rear end: do not strike backwards.
        const float distance = glm::length(way);
        if (distance > kShortest) PointAlong(way);
        // A foe 7 away gives lengths 1, 2, up to 7; one 30 away is reached for only up to 20.
        const float length = std::clamp(distance, kShortest, kLongest);
        StretchBeam(*line, *hitBox.As<BoxCollider>(), length * static_cast<float>(step) / kSteps);
        co_await NextFrame{};
    }
}
