#pragma once

/// Turns the real time between frames into whole logic steps.
class StepClock {
public:
    /// A slow frame is caught up by at most this many; the rest of its time is dropped.
    static constexpr int kMostSteps = 5;

    int StepsFor(double elapsedSeconds);
    double SecondsToNextStep() const;

private:
    /// In steps. It starts halfway, as far as can be from gaining or losing one to jitter.
    double owed = 0.5;
};
