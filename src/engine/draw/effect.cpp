/*
 * Restarts its clock and seed when enabled; Enter then samples the motion at the age reached and
 * folds pose, tones and tint into the surroundings that DrawList::Collect hands down.
 */
#include "engine/draw/effect.h"

#include "engine/scene/binder.h"
#include "engine/scene/pool.h"

REGISTER_ELEMENT("effect", Effect);
REGISTER_COMPONENT(Effect);

namespace {
constexpr float kPaleness = 0.7f;
}

void Effect::SetTones(Color deepTone, Color brightTone) {
    deep = deepTone;
    bright = brightTone;
}

void Effect::Bind(Binder& layout) {
    layout.Value("deep", deep);
    layout.Value("bright", bright);
    // Read after deep and bright, so a glow replaces both.
    if (Color glow; layout.Value("glow", glow)) SetGlow(glow);
    layout.Value("tint", tint);
    layout.Value("order", order);
    layout.Value("lasts", lasts);
    motion.Bind(layout);
}

void Effect::OnEnable() {
    shownAt = Time::Now();
    seed = Dice::NewSeed();
    if (lasts > 0) After(lasts, [this] { Pool::Recycle(&Object()); });
}

void Effect::Enter(Surroundings& around) const {
    if (deep) around.tones[Tone::Deep] = *deep;
    if (bright) {
        around.tones[Tone::Bright] = *bright;
        // A bright channel of 0.5 gives 0.5 + 0.5 * 0.7 = 0.85.
        around.tones[Tone::Pale] = Lerp(*bright, Colors::kWhite, kPaleness);
    }
    // Replaces the order from above rather than adding to it.
    around.order = order.value_or(around.order);

    const auto age = static_cast<float>(Time::Now() - shownAt);
    const SpriteMotion::Pose pose = motion.At(age, seed);
    around.transform = around.transform * pose.transform;
    // Multiplied after the pose, so the flip acts within it and leaves its path unmirrored.
    if (motion.IsMirrored(age)) around.transform = around.transform * Affine::Scaling({-1, 1});
    around.tint = around.tint * tint.WithAlpha(tint.a * pose.alpha);
}
