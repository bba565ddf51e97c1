/*
 * Records an object's transforms in order of time, so that a past one can be found by binary
 * search and blended between two samples.
 */
#include "engine/draw/wake.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace {
constexpr std::size_t kKeptSteps = 80;
/// Farther than this in one step is a placement, which leaves no wake.
constexpr float kLongestStep = 4;
}  // namespace

void Wake::Record(const GameObject& object) {
    // One sample for each moment keeps the times distinct, without which Ago could divide by zero.
    if (!samples.empty() && samples.back().time == Time::Now()) return;
    const Affine transform = object.WorldTransform();
    if (!samples.empty() &&
        glm::distance(samples.back().transform.origin, transform.origin) > kLongestStep) {
        samples.clear();
    }
    // At 160 samples the oldest 80 go at once, so the shifting is not paid at each step.
    if (samples.size() == 2 * kKeptSteps)
        samples.erase(samples.begin(), samples.begin() + kKeptSteps);
    samples.push_back({Time::Now(), transform});
}

Affine Wake::Ago(float seconds, const GameObject& object) const {
    const double time = Time::Now() - seconds;
    const auto after = std::ranges::lower_bound(samples, time, {}, &Sample::time);
    if (after == samples.end()) return object.WorldTransform();
    if (after == samples.begin()) return after->transform;
    const Sample& before = *(after - 1);
    Affine between = after->transform;
    // Only the place is blended; turn and scale come from the later sample. Between samples at 1.0
    // and 1.1, time 1.025 lies a quarter of the way.
    between.origin = Lerp(before.transform.origin, between.origin,
                          static_cast<float>((time - before.time) / (after->time - before.time)));
    return between;
}
