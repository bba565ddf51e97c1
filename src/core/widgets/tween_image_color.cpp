/*
 * Runs a colour blend one frame at a time: `Play` stops the run in progress and starts
 * `ChangeColor`, which repaints the image until `duration` has passed.
 */
#include "core/widgets/tween_image_color.h"

#include <utility>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(TweenImageColor);

void TweenImageColor::Bind(Binder& layout) {
    layout.Value("begin", begin);
    layout.Value("end", end);
    layout.Value("duration", duration);
    layout.Value("ignoreTimeScale", ignoreTimeScale);
    if (!GetComponent<Image>()) layout.Fail("a TweenImageColor belongs on an image");
}

void TweenImageColor::Play(OnFinish onFinish, bool forward) {
    move.Stop();
    move = StartSequence(ChangeColor(std::move(onFinish), forward));
}

Sequence TweenImageColor::ChangeColor(OnFinish onFinish, bool forward) {
    const Ref<Image> image = GetComponent<Image>();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += ignoreTimeScale ? Time::kStep : Time::Delta();
        const float progress = elapsed / duration;
        image->SetColor(Lerp(begin, end, forward ? progress : 1 - progress));
        co_await NextFrame{};
    }
    // The last step may overshoot `duration`, so the exact final colour is set here. A duration of
    // 0 skips the loop and comes straight to this line.
    image->SetColor(forward ? end : begin);
    if (onFinish) onFinish();
}
