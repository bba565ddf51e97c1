/*
 * Starts tweens of a widget's scale and opacity and hangs an optional callback on one of them.
 * `Scale` and `Fade` each start one tween, and the combined functions start two that run side by
 * side, each with its own duration.
 */
#include "core/toolkit/effect_ui.h"

#include <utility>

#include "engine/time/tween.h"
#include "engine/ui/widget.h"

namespace Core::Dialog::EffectUI::EffImageManager {
namespace {

// An empty action is not attached, so `OnComplete` is never handed a function that cannot be
// called. The widget goes along as the callback's owner.
Tween Finishing(const Tween& tween, const Widget& widget, Callback action) {
    return action ? tween.OnComplete(widget, std::move(action)) : tween;
}

Tween Fading(Widget& widget, float alpha, float seconds) {
    // Opacity is a plain field, so the tween gets a member pointer to read it and a lambda to
    // write it.
    return Tween::Property(
        widget, &Widget::alpha, [](Widget& faded, float value) { faded.alpha = value; }, alpha,
        seconds);
}

}  // namespace

void Scale(Widget& widget, float scale, float seconds, Callback action) {
    Finishing(Tween::Scale(widget.Object(), scale, seconds), widget, std::move(action));
}

void Fade(Widget& widget, float alpha, float seconds, Callback action) {
    Finishing(Fading(widget, alpha, seconds), widget, std::move(action));
}

void ScaleAndFade(Widget& widget, float scale, float scaleSeconds, float alpha, float fadeSeconds,
                  Callback action) {
    // The action goes with the scaling alone. With 0.2 seconds of scaling and 0.5 of fading it
    // runs at 0.2, while the fade is still under way.
    Scale(widget, scale, scaleSeconds, std::move(action));
    Fade(widget, alpha, fadeSeconds);
}

void ScaleAndFadeAndLoop(Widget& widget, float scale, float scaleSeconds, float alpha,
                         float fadeSeconds, int loops, Callback action) {
    const Tween scaling = Tween::Scale(widget.Object(), scale, scaleSeconds);
    for (const Tween& tween :
         {Finishing(scaling, widget, std::move(action)), Fading(widget, alpha, fadeSeconds)}) {
        // Both tweens get the same ease and loop count, but repeat by their own durations: at 0.5
        // and 1 second, the scaling is through its loops in half the time.
        tween.SetEase(Ease::Linear).SetLoops(loops);
    }
}

}  // namespace Core::Dialog::EffectUI::EffImageManager
