/*
 * Works out a sprite's pose and mirroring from its age and a seed, with no state carried between
 * frames. At takes off the delay, turns the rest into a share of the life and sums the eased,
 * steady and swinging parts. Chance comes from a new Dice per beat, so an age asked for twice
 * gives the same pose.
 */
#include "engine/draw/motion.h"

#include "engine/scene/binder.h"

namespace {
constexpr std::uint32_t kGoldenRatio = 0x9E3779B9;

std::uint32_t Mixed(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7FEB352D;
    bits = (bits ^ bits >> 15) * 0x846CA68B;
    return bits ^ bits >> 16;
}

int Beat(float age, int frames) {
    return frames > 0 ? FloorToInt(age * Time::kStepsPerSecond / static_cast<float>(frames)) : 0;
}
}  // namespace

// Without the added constant, a seed equal to its index would cancel to a state of 0.
Dice::Dice(std::uint32_t seed, std::int64_t index)
    : state(Mixed(seed) ^ Mixed(static_cast<std::uint32_t>(index) + kGoldenRatio)) {}

std::uint32_t Dice::NewSeed() {
    static std::uint32_t count = 0;
    return ++count;
}

float Dice::Next() {
    state += kGoldenRatio;
    // The upper 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(Mixed(state) >> 8) / (1 << 24);
}

float LifeCurve::At(float share) const {
    if (values.empty()) return 1;
    // Four values and a share of 0.5 give place 1.5, halfway between values 1 and 2. At share 1
    // the place is the last index, so the neighbour has to be capped.
    const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)],
                place - static_cast<float>(before));
}

float LifeCurve::Peak() const {
    return values.empty() ? 1 : std::ranges::max(values);
}

bool ParseText(std::string_view text, LifeCurve& value) {
    return ParseText(text, value.values);
}

void SpriteMotion::Bind(Binder& layout) {
    layout.Value("delay", delay);
    if (layout.Value("life", life)) {
        layout.Value("loop", loops);
        layout.Value("grow", grow);
        layout.Value("stretch", stretch);
        layout.Value("fade", fade);
        layout.Value("move", move);
        layout.Value("turn", turn);
    }
    layout.Value("phase", phase);
    layout.Value("spin", spin);
    layout.Value("pulse", pulse);
    layout.Value("sway", sway);
    layout.Value("bob", bob);
    layout.Value("flicker", flicker);
    layout.Value("mirror", mirrorFrames);
    layout.Value("scatter", scatterFrames);
}

SpriteMotion::Pose SpriteMotion::At(float age, std::uint32_t seed) const {
    age -= delay;
    if (age < 0) return {.alpha = 0};
    // A loop wraps round and `phase` shifts its start; otherwise the share stays at 1 after the
    // life is over.
    const float share = loops ? Repeat(Ratio(age, life) + phase, 1) : Clamp01(Ratio(age, life));
    // Fast at first, then slowing: half the life covers 0.75 of the way.
    const float eased = 1 - (1 - share) * (1 - share);
    const auto swing = [&](Vec2 wave) {
        return wave.x == 0 ? 0 : wave.x * std::sin(2 * kPi * (age * wave.y + phase));
    };

    const Vec2 offset = move * eased + Vec2{0, swing(bob)};
    float angle = spin * age + turn * eased + swing(sway);
    if (scatterFrames >= 0) angle += 360 * Dice(seed, Beat(age, scatterFrames)).Next();
    const float scale = grow.At(share) * (1 + swing(pulse));
    // The inverted seed keeps flicker apart from the scatter angles.
    const float dimming = flicker.x * Dice(~seed, FloorToInt(age * flicker.y)).Next();
    return {Affine::Trs(offset, angle, {scale, scale * stretch.At(share)}),
            fade.At(share) * Clamp01(1 - dimming)};
}

bool SpriteMotion::IsMirrored(float age) const {
    return Beat(age, mirrorFrames) % 2 != 0;
}
