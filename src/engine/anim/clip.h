#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/pose.h"
#include "engine/anim/socket.h"
#include "engine/time/ease.h"

/// A move of assets/fighters/clips.json: key poses in time, with breathing and trembling laid over
/// them so that a held pose never rests.
struct Clip {
    struct Key {
        float at = 0;
        /// How it is reached.
        Ease ease = Ease::Linear;
        /// Empty stands for the look's own stance.
        std::optional<Pose> pose;
    };

    /// The stretch of the clip in which a socket leaves a streak.
    struct Smear {
        Socket socket = Socket::HandFront;
        float from = 0;
        float to = 0;
    };

    /// By its name or an alias; throws if there is none.
    static const Clip& Named(std::string_view name);
    /// Every clip once, in the order of the file.
    static const std::vector<Clip>& All();

    float Length() const { return keys.back().at; }
    /// Where in the keys a playback is after `elapsed` seconds.
    float KeyTime(float elapsed, bool loop) const;
    Pose Sample(float elapsed, bool loop, const Pose& stance) const;

    std::string name;
    std::vector<Key> keys;
    /// A loop returns here, so that an opening plays once. At the very end, the clip holds.
    float loopFrom = 0;
    /// A strike must not be softened by a long blend into it.
    float longestBlend = 1;
    float breathDepth = 0;
    float breathPeriod = 1;
    float shiver = 0;
    /// How hard cloth and hair flutter; 1 is a breeze.
    float wind = 1;
    std::optional<Smear> smear;
};
