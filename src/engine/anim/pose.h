#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/base/enum.h"

/// The face that a pose asks for; `own` is the look's.
NAMED_ENUM(Eyes, own, shout, hurt, calm);

/// How a body stands at one moment, for any build. Lengths are rig units, forward and up from the
/// ground under the fighter; angles are absolute degrees. Arms are given by angles, so that they
/// swing in arcs, and legs by their feet, so that these stay planted. docs/fighters.md has the
/// meaning of each number.
struct Pose {
    // clang-format off
    enum Channel : std::size_t {
        HipX, HipY,
        Spine, Chest, Head,
        BackUpper, BackFore, BackStretch,
        FrontUpper, FrontFore, FrontStretch,
        BackX, BackY, BackToe, BackKnee,
        FrontX, FrontY, FrontToe, FrontKnee,
        Twist, Cloth, Weapon,
        ScaleX, ScaleY,
        ChannelCount
    };
    // clang-format on

    Pose();
    /// A key pose of assets/fighters/poses.json; throws if there is none.
    static const Pose& Named(std::string_view name);
    /// `share` may pass 1, to overshoot.
    static Pose Between(const Pose& from, const Pose& to, float share);

    float& operator[](std::size_t channel) { return values[channel]; }
    float operator[](std::size_t channel) const { return values[channel]; }

    /// Lets planted feet hang, as far as `amount` says, for a move made in mid-air.
    void Dangle(float amount);
    /// Adds whole turns to the arms so that they reach those of `next` by the short way round.
    void UnwindTowards(const Pose& next);

    std::array<float, ChannelCount> values{};
    Eyes eyes = Eyes::own;
};
