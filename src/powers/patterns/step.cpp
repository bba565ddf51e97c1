/*
 * Builds small steps as closures that keep their settings and get the slot only when they run, so
 * one step can serve many uses. The camera steps write to one shared camera, whose pace stays as
 * set until another step changes it.
 */
#include "powers/patterns/step.h"

#include "battle/camera_controller.h"
#include "powers/power_slot.h"

namespace {
constexpr BySide<int> kChargeCry{2, 4};

Step CameraPace(float smoothTime, float zoomTime) {
    return [=](PowerSlot&) {
        Caster::Camera().smoothTime = smoothTime;
        Caster::Camera().zoomTime = zoomTime;
    };
}
}  // namespace

void Run(const Steps& steps, PowerSlot& slot) {
    // No step holds up the next: in `{Later(1, a), b}`, `b` runs at once and `a` a second
    // afterwards.
    for (const Step& step : steps) step(slot);
}

Step Together(Steps steps) {
    return [steps = std::move(steps)](PowerSlot& slot) { Run(steps, slot); };
}

Step Later(float seconds, Steps steps) {
    return [seconds, steps = std::move(steps)](PowerSlot& slot) { slot.Later(seconds, steps); };
}

Step HandsOn() {
    return [](PowerSlot& slot) { slot.caster.ShowHands(); };
}

Step HandsOff() {
    return [](PowerSlot& slot) { slot.caster.ShowHands(false); };
}

Step GlowOn(FighterEffect glow) {
    return [=](PowerSlot& slot) { slot.caster.Show(glow); };
}

Step GlowOff(FighterEffect glow) {
    return [=](PowerSlot& slot) { slot.caster.Show(glow, false); };
}

// Once both phases are over this passes false, which levels the fighter just as `Level` does.
Step AimAtFoe() {
    // A volley goes on after its caster was hit, but must not tilt it any more.
    return [](PowerSlot& slot) { slot.caster.Aim(slot.isCharging || slot.isSkilling); };
}

Step Level() {
    return [](PowerSlot& slot) { slot.caster.Aim(false); };
}

Step Sound(BySide<int> clip) {
    return [=](PowerSlot& slot) { slot.caster.PlaySound(clip); };
}

Step Voice(BySide<int> clip) {
    return [=](PowerSlot& slot) { slot.caster.PlayVoice(clip); };
}

Step ChargeCry() {
    return Voice(kChargeCry);
}

Step HeroChargeCry() {
    return Voice({kChargeCry.hero, kSilent});
}

Step SoundOf(Caster side, int clip) {
    return [=](PowerSlot&) { side.PlaySound(clip); };
}

Step VoiceOf(Caster side, int clip) {
    return [=](PowerSlot&) { side.PlayVoice(clip); };
}

Step QuickCamera(float smoothTime) {
    // The zoom time is 5 here against the usual 1, so `RestoreCamera` has to write both times
    // back.
    return CameraPace(smoothTime, 5);
}

Step RestoreCamera() {
    return CameraPace(0.2f, 1);
}

Step CloseUpOnFoe() {
    return [](PowerSlot& slot) { slot.caster.Other().FocusCamera(); };
}

Step ShowBothFighters() {
    return [](PowerSlot&) { Caster::Camera().ShowBoth(); };
}

// This only starts the wait, which runs beside a volley begun in the same list. In the copy rush
// the last of six copies appears after about 2.5 s and is recycled 0.9 s later, before the 4 s are
// up.
Step End(float seconds, Ending ending) {
    return [=](PowerSlot& slot) { slot.DelayEndAction(seconds, ending); };
}
