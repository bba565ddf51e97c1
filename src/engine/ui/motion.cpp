/*
 * Plays small keyframe clips and adds their effect to a widget's pose. Clips are loaded once by
 * name, and Bind copies one into the motion, overrides parts of it and registers the motion with
 * the widget above it. From then on the state and start frame are all that changes: no update
 * runs, and Apply works out the pose from the frame counter whenever it is asked. The static
 * methods drive groups of motions by name.
 */
#include "engine/ui/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/binder.h"
#include "engine/ui/widget.h"

REGISTER_ELEMENT("motion", Motion);

namespace {

/// `read(name, field)` fills in the fields that an element has.
template <class Read>
void ReadClip(MotionClip& clip, Read read) {
    // The same names serve the motions blueprint and the attributes of a single element. A field
    // that is not given keeps its value, which is how an element overrides just parts of a clip.
    read("moveX", clip.moveX);
    read("moveY", clip.moveY);
    read("grow", clip.grow);
    read("turn", clip.turn);
    read("fade", clip.fade);
    read("shine", clip.shine);
    read("time", clip.time);
    read("curve", clip.curve);
    read("loop", clip.loop);
    read("rest", clip.rest);
}

StringMap<MotionClip> LoadClips() {
    StringMap<MotionClip> clips;
    for (const auto& node : Blueprint::Load("motions").Root().children) {
        const std::string* name = node->Find("name");
        // The name is dereferenced right after this, so Fail is relied on not to return.
        if (!name) node->Fail("a motion needs a name");
        ReadClip(clips[*name], [&](std::string_view attribute, auto& field) {
            const std::string* text = node->Find(attribute);
            if (text && !ParseText(*text, field)) node->Fail("bad value '" + *text + "'");
        });
    }
    return clips;
}

// Maps 0 to 0 and 1 to 1 for every curve, so neighbouring segments of a track meet. At 0.25,
// Smooth gives about 0.16, In 0.06 and Out 0.44.
float Bend(MotionClip::Curve curve, float t) {
    switch (curve) {
    case MotionClip::Curve::Smooth: return t * t * (3 - 2 * t);
    case MotionClip::Curve::In: return t * t;
    case MotionClip::Curve::Out: return 1 - (1 - t) * (1 - t);
    case MotionClip::Curve::Linear: break;
    }
    return t;
}

template <class Action>
void ForEachNamed(GameObject& object, std::string_view name, Action action) {
    for (Motion* motion : object.GetComponentsInChildren<Motion>()) {
        if (motion->name == name) action(*motion);
    }
}

}  // namespace

bool ParseText(std::string_view text, MotionClip::Curve& value) {
    return ParseKeyword(text, "smooth linear in out", value);
}

const MotionClip* MotionClip::Find(std::string_view name) {
    // Loaded at the first call and not changed afterwards, so the pointers handed out stay valid.
    static const StringMap<MotionClip> clips = LoadClips();
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

void MotionClip::Apply(float progress, WidgetPose& pose) const {
    const auto sample = [&](const std::vector<float>& track, float neutral) {
        // An empty track leaves the pose as it is; a single value holds throughout.
        if (track.size() < 2) return track.empty() ? neutral : track[0];
        const float at = Clamp01(progress) * static_cast<float>(track.size() - 1);
        // At progress 1 the position is the last value itself, which has no successor. Staying on
        // the last segment gives t = 1 there. For the track 0, 10, 4 at progress 0.75, the
        // position is 1.5, between 10 and 4, and Smooth gives 7.
        const std::size_t key = std::min(static_cast<std::size_t>(at), track.size() - 2);
        return Lerp(track[key], track[key + 1], Bend(curve, at - static_cast<float>(key)));
    };
    // Adds or multiplies instead of assigning, so several motions on one widget combine.
    pose.offset += Vec2{sample(moveX, 0), sample(moveY, 0)};
    pose.scale *= sample(grow, 1);
    pose.turn += sample(turn, 0);
    pose.alpha *= sample(fade, 1);
    pose.shine += sample(shine, 0);
}

float MotionClip::AverageFade() const {
    if (fade.empty()) return 1;
    constexpr int kSamples = 48;
    const float round = time + rest;
    float sum = 0;
    for (int i = 0; i < kSamples; ++i) {
        WidgetPose pose;
        // Samples the middle of 48 equal slices of the round. Those in the rest exceed progress 1
        // and count as the last value: a fade from 0 to 1 with equal time and rest averages 0.75.
        const float at = (static_cast<float>(i) + 0.5f) / kSamples * round;
        Apply(time > 0 ? at / time : 1, pose);
        sum += pose.alpha;
    }
    return sum / kSamples;
}

void Motion::Bind(Binder& layout) {
    std::string clipName;
    if (layout.Value("clip", clipName)) {
        const MotionClip* found = MotionClip::Find(clipName);
        if (!found) layout.Fail("no motion '" + clipName + "'");
        // A copy, so the attributes read next do not alter the shared clip.
        clip = *found;
    }
    ReadClip(clip,
             [&](std::string_view attribute, auto& field) { layout.Value(attribute, field); });
    // A motion without a name cannot be called by one, so it starts when shown; a named one waits.
    // The attribute read next can overrule either.
    onShow = !layout.Value("name", name);
    layout.Value("onShow", onShow);
    layout.Value("delay", delay);
    // Set only here, so a motion that did not come through Bind leaves settled poses alone.
    movesTouches = true;

    auto* target = Object().GetComponentInParent<Widget>();
    if (!target) layout.Fail("a motion belongs under a widget");
    target->motions.emplace_back(this);
}

void Motion::OnEnable() {
    if (onShow) Restart();
}

void Motion::Restart() {
    state = State::Started;
    startFrame = Time::Frame();
}

void Motion::Rewind() {
    state = State::Rewound;
}

float Motion::Elapsed() const {
    // Negative during the delay. The frames are subtracted as integers, so a high frame count
    // costs no precision.
    return static_cast<float>(Time::Frame() - startFrame) * Time::kStep - delay;
}

bool Motion::IsPlaying() const {
    // The delay counts as playing, and a loop plays until it is stopped or rewound.
    return state == State::Started && (clip.loop || Elapsed() < clip.time);
}

void Motion::Apply(WidgetPose& pose, bool settled) const {
    if (state == State::Stopped || (settled && (clip.loop || !movesTouches))) return;
    if (state == State::Rewound) return clip.Apply(0, pose);
    // Also keeps a clip without duration away from the division below.
    if (settled || clip.time <= 0) return clip.Apply(1, pose);
    const float elapsed = std::max(0.f, Elapsed());
    // Progress beyond 1 is clamped by the clip, which holds the last pose after the end and during
    // a rest. With time 1 and rest 0.5, 2.7 s is 1.2 into the round, so it rests.
    clip.Apply((clip.loop ? std::fmod(elapsed, clip.time + clip.rest) : elapsed) / clip.time, pose);
}

float Motion::LoopedAlpha() const {
    // Makes up for Apply, which leaves loops out of a settled pose.
    return IsPlaying() && clip.loop ? clip.AverageFade() : 1;
}

void Motion::Restart(GameObject& object, std::string_view name) {
    ForEachNamed(object, name, [](Motion& motion) { motion.Restart(); });
}

void Motion::Rewind(GameObject& object, std::string_view name) {
    ForEachNamed(object, name, [](Motion& motion) { motion.Rewind(); });
}

void Motion::Stop(GameObject& object, std::string_view name) {
    ForEachNamed(object, name, [](Motion& motion) { motion.Stop(); });
}

bool Motion::IsPlaying(GameObject& object, std::string_view name) {
    bool playing = false;
    ForEachNamed(object, name, [&](const Motion& motion) { playing |= motion.IsPlaying(); });
    return playing;
}
