#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/parse.h"

class Binder;

/// The looks' own source of chance. It has no state, so drawing twice gives the same picture and
/// the game's generator is never touched.
class Dice {
public:
    explicit Dice(std::uint32_t seed, std::int64_t index = 0);
    /// A seed that differs from the last.
    static std::uint32_t NewSeed();

    /// In 0..1.
    float Next();
    float Between(Vec2 range) { return range.x + (range.y - range.x) * Next(); }
    /// In -1..1.
    float Signed() { return 2 * Next() - 1; }

private:
    std::uint32_t state;
};

/// Values spread evenly over a life and blended: "0 1 1 0" comes, stays and goes. No values mean 1.
struct LifeCurve {
    float At(float share) const;
    float Peak() const;

    std::vector<float> values;
};

bool ParseText(std::string_view text, LifeCurve& value);
template <>
inline constexpr bool kParsedFromTextAlone<LifeCurve> = true;

/// Movement for the eye alone, worked out from the age when it is drawn: it costs a logic step
/// nothing. The attributes are listed in docs/effects.md.
class SpriteMotion {
public:
    struct Pose {
        /// In a y-up space of world units.
        Affine transform;
        float alpha = 1;
    };

    void Bind(Binder& layout);
    Pose At(float age, std::uint32_t seed) const;
    /// Whether `mirror` has it flipped at that age.
    bool IsMirrored(float age) const;

private:
    float delay = 0;
    float life = 0;
    bool loops = false;
    LifeCurve grow, stretch, fade;
    Vec2 move{};
    float turn = 0;

    float phase = 0;
    float spin = 0;
    /// Each an amount and how many times a second.
    Vec2 pulse{}, sway{}, bob{}, flicker{};
    int mirrorFrames = 0;
    /// Negative: never. 0: once.
    int scatterFrames = -1;
};
