#include "powers/patterns/copy_rush.h"

#include "core/util/colors.h"
#include "engine/anim/skeleton.h"
#include "engine/base/random.h"
#include "engine/scene/pool.h"
#include "powers/patterns/carried_strike.h"
#include "powers/patterns/volley.h"
#include "powers/power_slot.h"

namespace {
constexpr int kCopies = 6;
constexpr float kInterval = 0.5f, kRushSeconds = 4, kFirstWait = 0.01f;
constexpr float kStartGap = 7;
constexpr float kHoverSeconds = 0.4f, kFlightSeconds = 0.3f, kLingerSeconds = 0.2f;
/// How solid a copy is while it hovers.
constexpr float kFaint = 0.45f;

/// The side of the last copy, shared by every rush of both fighters: a rush cut short leaves the
/// next one to go on from the other side.
bool isLeft = false;

/// Puts each copy on the other side of its target from the copy before.
float RandomValue() {
    isLeft = !isLeft;
    return isLeft ? kStartGap : -kStartGap;
}

Sequence IEOnChangeAnim(Ref<Skeleton> copy, Caster caster) {
    co_await Seconds{kHoverSeconds};
    ColorExtensions::DoChangeAlphaSkeleton(*copy, *copy, true, false);
    copy->Play("punch_R_2", false);
    Tween::Move(copy->Object(), caster.FoePosition(), kFlightSeconds).SetEase(Ease::Linear);
    Pool::RecycleAfter(copy->Object(), kFlightSeconds + kLingerSeconds);
}

Step OnCopyChar(Prefab prefab, int number) {
    return [=](PowerSlot& slot) {
        const float gap = RandomValue();
        const float side = gap > 0 ? 1 : -1;
        const Vec2 offset{gap, static_cast<float>(RandomValueY())};
        GameObject& object =
            Spawn({.prefab = prefab,
                   .at = [=](Caster caster) { return AboveFloor(caster.FoePosition() + offset); },
                   .hit = Light(Smash(3), number < kCopies - 1),
                   .tie = Tie::None},
                  slot);
        object.localScale.x *= -side;
        Skeleton& copy = *object.GetComponent<Skeleton>();
        copy.tint.a = kFaint;
        copy.Play("forward");
        copy.StartSequence(IEOnChangeAnim(copy, slot.caster));
    };
}

Step IEOnCopyChar(Prefab copy) {
    return Soon(kFirstWait, {Volley(kCopies, kInterval,
                                    [=](int number) { return Steps{OnCopyChar(copy, number)}; })});
}
}  // namespace

Step SkillTypeCopyChar(Prefab copy) {
    return Together({CloseUpOnFoe(), IEOnCopyChar(copy), End(kRushSeconds)});
}

int RandomValueY() {
    return Random::Range(-5, 5);
}
