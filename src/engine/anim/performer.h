#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/look.h"
#include "engine/anim/pose.h"
#include "engine/base/math.h"

class Binder;
class Painter;

/// A look that plays clips: what a Skeleton and a Figure have in common. A step only advances
/// clocks; the pose is worked out when it is drawn or asked for.
class Performer {
public:
    static constexpr float kUsualBlend = 0.08f;

    /// A form's look is named by its number; docs/fighters.md lists the others. Unknown names
    /// throw.
    void SetLook(std::string_view name) { look = &Look::Named(name); }
    void SetLook(int form) { SetLook(std::to_string(form)); }
    void SetSkin(std::string_view name) { SetLook(name); }
    /// With its colours and size. It is form 0 until another is set.
    const Look& CurrentLook() const;

    /// Starts the clip from its beginning, blending from the present pose, and drops what was
    /// queued. Without `loop` it holds its last pose.
    void Play(std::string_view clip, bool loop = true, float blend = kUsualBlend);
    /// Follows the clip before it once that has run for `delay` seconds or, with 0, to its end.
    void Queue(std::string_view clip, bool loop = true, float delay = 0);
    /// The name by which it was asked for.
    const std::string& CurrentClip() const { return clipName; }
    static float ClipLength(std::string_view clip) { return Clip::Named(clip).Length(); }

    /// Holds the drawn pose; the clip and the sockets run on underneath.
    void Freeze(float seconds);
    /// Shows the whole fighter in white.
    void Flash(float seconds = 2.f / 60) { flashLeft = seconds; }

    void Advance(float seconds);
    Pose CurrentPose() const { return PoseOf(playing, 0); }
    Pose DrawnPose() const { return PoseOf(Drawn(), 0); }
    /// Draws in rig space, facing right. `velocity` is the body's, in that space.
    void DrawBody(Painter& painter, Vec2 velocity = {}, bool seeThrough = false) const;

    float speed = 1;
    bool flipX = false;

private:
    struct Playback {
        const Clip* clip = &Clip::Named("idle");
        bool loop = true;
        float time = 0;
        float blend = 0;
        Pose blendFrom;
    };

public:
    /// What the pose is worked out from at one moment, so that it can be worked out later, and only
    /// if it is asked for, as it was then.
    struct Moment {
        Playback playback;
        const Look* look = nullptr;
        float airborne = 0;
        bool flipX = false;
    };
    Moment Now() const { return {playing, look, airborne, flipX}; }
    Pose PoseAt(const Moment& moment) const;

protected:
    /// Reads `look`, `clip`, `loop`, `speed` and `flip`.
    void BindPerformer(Binder& layout);

    /// From 0 on the ground to 1 in mid-air, where planted feet hang.
    float airborne = 0;

private:
    struct Queued {
        std::string clip;
        bool loop;
        float delay;
    };

    void Begin(std::string_view clip, bool loop, float blend);
    const Playback& Drawn() const { return freezeLeft > 0 ? frozen : playing; }
    Pose Blended(const Playback& playback, float secondsAgo) const;
    static Pose Blended(const Playback& playback, float secondsAgo, const Look& shown);
    Pose PoseOf(const Playback& playback, float secondsAgo) const;
    void DrawSmear(Painter& painter) const;

    const Look* look = nullptr;
    std::string clipName = "idle";
    Playback playing;
    Playback frozen;
    std::vector<Queued> queue;
    float age = 0;
    float freezeLeft = 0;
    float flashLeft = 0;
};
