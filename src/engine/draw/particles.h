#pragma once

#include <limits>
#include <vector>

#include "engine/draw/visual.h"
#include "engine/draw/wake.h"

/// Sparks, smoke and snow. No particle is stored: each one's place follows from its number and its
/// age when it is drawn, so a logic step pays nothing for them.
class Particles : public Visual {
public:
    /// The share of particles that are shown, from 0 to 1; slow devices lower it.
    static inline float quality = 1;

    /// Starts afresh.
    void Play();
    /// Emits no more; what is in the air lives out its life.
    void Stop();
    bool IsPlaying() const;

    void Bind(Binder& layout) override;
    void OnEnable() override;
    void Draw(Painter& painter) override;

private:
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    struct Particle {
        /// From the picture's art units to the emitter's world units.
        Affine transform;
        float alpha;
    };

    void LateUpdate() override;
    std::vector<Particle> Living() const;
    void Add(std::vector<Particle>& into, std::int64_t number, float age,
             const Affine& fromWorld) const;

    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = kForever;
    bool playsWhenShown = true;
    /// Begins as if it had always been running.
    bool isWarm = false;
    /// Particles stay where they were born instead of following the emitter.
    bool isInWorld = false;

    // Pairs are ranges to draw from, except `area` and `gravity`.
    Vec2 life{0.5f}, speed{}, radius{}, size{0.3f}, spin{};
    Vec2 area{}, gravity{};
    float angle = 90;
    float spread = 360;
    float drag = 0;
    float wander = 0;
    bool isAligned = false;
    bool tumbles = false;
    LifeCurve grow, fade;

    /// The age at which it was stopped; negative before it has played.
    float stoppedAt = -1;
    Wake wake;
};
