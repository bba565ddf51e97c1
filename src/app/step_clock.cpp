#include "app/step_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace {

/// How fast, in steps a frame, the remainder is drawn back to the middle on a 60 Hz display. It
/// bends time by a part in a thousand at most, and spares the eye a doubled or a missing step.
constexpr double kCentring = 0.001;
constexpr double kJitter = 0.1;

}  // namespace

int StepClock::StepsFor(double elapsedSeconds) {
    const double elapsed = elapsedSeconds * Time::kStepsPerSecond;
    owed += elapsed;
    const double steps = std::floor(owed);
    owed -= steps;
    if (std::abs(elapsed - 1) < kJitter) owed += std::clamp(0.5 - owed, -kCentring, kCentring);
    return static_cast<int>(std::min<double>(steps, kMostSteps));
}

double StepClock::SecondsToNextStep() const {
    return (1 - owed) / Time::kStepsPerSecond;
}
