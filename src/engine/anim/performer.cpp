/*
 * Plays clips on a look and draws the result. Advance moves the clocks and starts queued clips,
 * while poses are computed from a playback only on demand, by sampling its clip, blending from the
 * pose before it and letting the feet hang in the air. Drawing reads the frozen playback during a
 * freeze and the running one otherwise. Because a pose depends only on a playback and a time, the
 * same path also gives earlier poses, from which cloth and smear are derived.
 */
#include "engine/anim/performer.h"

#include "engine/anim/puppet.h"
#include "engine/anim/rig.h"
#include "engine/draw/painter.h"
#include "engine/scene/binder.h"

namespace {
/// Cloth answers to where the body was this long ago.
constexpr float kClothLag = 4.f / 60;
// Both how far back the ribbon reaches and how long it takes to fade, in clip time.
constexpr float kSmearSeconds = 0.11f;
constexpr int kSmearPoints = 14;
constexpr float kSmearHalfWidth = 24;
constexpr int kSmearRounding = 4;
}  // namespace

const Look& Performer::CurrentLook() const {
    return look ? *look : Look::Named("0");
}

// The loop flag is read before the clip because Play needs it; without a clip attribute it has no
// effect.
void Performer::BindPerformer(Binder& layout) {
    bool loop = true;
    layout.Value("loop", loop);
    layout.Value("speed", speed);
    layout.Value("flip", flipX);
    if (const std::string* name = layout.Attribute("look")) SetLook(*name);
    if (const std::string* name = layout.Attribute("clip")) Play(*name, loop, 0);
}

// Begin throws on an unknown name before it changes anything, so the queue is cleared only once
// the new clip is running.
void Performer::Play(std::string_view clip, bool loop, float blend) {
    Begin(clip, loop, blend);
    queue.clear();
}

// The name is looked up only when its turn comes, so an unknown one throws from Advance and not
// from here.
void Performer::Queue(std::string_view clip, bool loop, float delay) {
    queue.push_back({std::string(clip), loop, delay});
}

void Performer::Begin(std::string_view clip, bool loop, float blend) {
    Playback next{.clip = &Clip::Named(clip), .loop = loop};
    next.blend = std::min(blend, next.clip->longestBlend);
    // Taken in mid-blend if need be, so that quick changes do not jump. The dangle is left out,
    // since PoseOf adds it to the blended result.
    if (next.blend > 0) next.blendFrom = Blended(playing, 0);
    playing = next;
    clipName = clip;
    // A blow freezes its victim before the animator shows the flinch; it is the flinch that holds.
    if (freezeLeft > 0) frozen = playing;
}

void Performer::Freeze(float seconds) {
    // A second freeze keeps the pose of the first, and the longer time wins: with 0.1 s left, a
    // freeze of 0.05 s changes nothing.
    if (freezeLeft <= 0) frozen = playing;
    freezeLeft = std::max(freezeLeft, seconds);
}

void Performer::Advance(float seconds) {
    if (freezeLeft <= 0) age += seconds;
    freezeLeft = std::max(freezeLeft - seconds, 0.f);
    flashLeft = std::max(flashLeft - seconds, 0.f);
    // Only the clip follows speed; freeze and flash count plain seconds. The time is not wrapped
    // here, so a clip queued behind a loop with no delay starts after one pass.
    playing.time += seconds * speed;
    if (queue.empty()) return;

    // A copy, because the erase destroys the entry. One call starts at most one queued clip.
    const Queued next = queue.front();
    if (playing.time < (next.delay > 0 ? next.delay : playing.clip->Length())) return;
    queue.erase(queue.begin());
    Begin(next.clip, next.loop, kUsualBlend);
}

Pose Performer::Blended(const Playback& playback, float secondsAgo) const {
    return Blended(playback, secondsAgo, CurrentLook());
}

Pose Performer::Blended(const Playback& playback, float secondsAgo, const Look& shown) {
    const float time = std::max(playback.time - secondsAgo, 0.f);
    const Pose pose = playback.clip->Sample(time, playback.loop, shown.stance);
    // Also keeps a blend of 0 from being divided by. Halfway through a blend of 0.08 s, the share
    // of 0.5 is eased to 0.75.
    if (time >= playback.blend) return pose;
    Pose from = playback.blendFrom;
    from.UnwindTowards(pose);
    return Pose::Between(from, pose, Eased(Ease::OutQuad, time / playback.blend));
}

Pose Performer::PoseOf(const Playback& playback, float secondsAgo) const {
    Pose pose = Blended(playback, secondsAgo);
    if (airborne > 0) pose.Dangle(airborne);
    return pose;
}

Pose Performer::PoseAt(const Moment& moment) const {
    // Uses the look of that moment, which may have been changed since.
    Pose pose = Blended(moment.playback, 0, moment.look ? *moment.look : Look::Named("0"));
    if (moment.airborne > 0) pose.Dangle(moment.airborne);
    return pose;
}

void Performer::DrawBody(Painter& painter, Vec2 velocity, bool seeThrough) const {
    const Look& shown = CurrentLook();
    const Pose pose = DrawnPose();
    // The head's way over the last 4/60 s stands for the body's own motion: 2 units give 30 units
    // a second, added to the velocity that cloth feels.
    const Vec2 swing =
        Rig(shown, pose).At(Socket::Head) - Rig(shown, PoseOf(Drawn(), kClothLag)).At(Socket::Head);
    const Puppet puppet(shown, pose, {age, Drawn().clip->wind, velocity + swing / kClothLag});

    DrawSmear(painter);
    if (flashLeft > 0) {
        puppet.DrawSilhouette(painter, Colors::kWhite);
    } else if (seeThrough) {
        puppet.DrawPlain(painter);
    } else {
        puppet.Draw(painter);
    }
}

/// A ribbon along the way that the striking limb has just come, which thins out behind it.
void Performer::DrawSmear(Painter& painter) const {
    const Playback& playback = Drawn();
    if (!playback.clip->smear) return;
    const Clip::Smear& smear = *playback.clip->smear;
    const float now = playback.clip->KeyTime(playback.time, playback.loop);
    // With a smear from 0.2 to 0.3, a playback at 0.35 shows 0.24 to 0.3 at strength 0.55; from
    // 0.41 on, nothing is left.
    const float first = std::max(smear.from, now - kSmearSeconds);
    const float last = std::min(smear.to, now);
    if (last <= first) return;

    const Look& shown = CurrentLook();
    std::vector<Vec2> path;
    for (int i = 0; i < kSmearPoints; ++i) {
        const float time = Lerp(first, last, static_cast<float>(i) / (kSmearPoints - 1));
        path.push_back(Rig(shown, PoseOf(playback, now - time)).At(smear.socket));
    }

    // Keys join in straight lines; the eye expects an arc.
    for (int pass = 0; pass < kSmearRounding; ++pass) {
        // The ends stay fixed, so the ribbon still meets the limb.
        for (int i = 1; i + 1 < kSmearPoints; ++i)
            path[i] = (path[i - 1] + path[i + 1]) / 4.f + path[i] / 2.f;
    }

    const float strength = 1 - (now - last) / kSmearSeconds;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < kSmearPoints; ++i) {
        const float share = static_cast<float>(i) / (kSmearPoints - 1);
        const Vec2 along =
            Normalized(path[std::min(i + 2, kSmearPoints - 1)] - path[std::max(i - 2, 0)]);
        // Squaring the share moves the widest point forward, to about 0.8 of the way; the tail
        // starts at zero width.
        const float taper = std::sin(share * share * 0.8f * kPi) * strength;
        const Vec2 across = Vec2{-along.y, along.x} * kSmearHalfWidth * shown.size * taper;
        const Color color = Lerp(shown.glow, Colors::kWhite, share).WithAlpha(0.55f + 0.4f * share);
        vertices.push_back({path[i] + across, {0.5f, 0}, color});
        vertices.push_back({path[i] - across, {0.5f, 1}, color});
        if (i == 0) continue;
        // Two triangles join this pair of vertices to the last: for i = 1 they are 0, 1, 2 and 1,
        // 3, 2.
        for (const int corner : {-2, -1, 0, -1, 1, 0}) indices.push_back(2 * i + corner);
    }
    static const Art kBand("fighter/smear_band");
    painter.DrawMesh(kBand, kBand.Bounds().Size(), vertices, indices);
}
