#pragma once

#include <cstdint>

/// The game clock. One logic step is exactly 1/60 s of real time, times the scale in game time.
class Time {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kStep = 1.f / kStepsPerSecond;

    /// The game time that this step covers; 0 while the scale is 0.
    static float Delta() { return delta; }
    /// Game seconds since the start.
    static double Now() { return now; }
    /// Real seconds since the start, counted in steps.
    static double UnscaledNow() { return static_cast<double>(frame) / kStepsPerSecond; }
    /// The number of the running or the last step.
    static std::int64_t Frame() { return frame; }

    static float Scale() { return scale; }
    /// Takes effect with the next step. Every scene starts at 1.
    static void SetScale(float value) { scale = value < 0 ? 0 : value; }

private:
    friend class World;
    static inline float delta = kStep;
    static inline float scale = 1;
    static inline double now = 0;
    static inline std::int64_t frame = 0;
};
