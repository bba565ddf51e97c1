/*
 * Counts its own steps up to Length and redraws everything from that one number. Reaching the end
 * changes only what is shown: the card does not ask to be closed until OnClickClose is called.
 */
#include "online/ads/video_card.h"

#include <string>

#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(VideoCard);

void VideoCard::Bind(Binder& layout) {
    layout.Value("seconds", seconds);
    layout.Field("features", features);
    layout.Field("objWaiting", objWaiting);
    layout.Field("objEarned", objEarned);
    layout.Field("txtSeconds", txtSeconds);
    layout.Field("imgProgress", imgProgress);
    layout.Handler("OnClickClose", &VideoCard::OnClickClose);
}

void VideoCard::Awake() {
    const int count = static_cast<int>(features.size());
    const int chosen = Random::Looks().Range(0, count);
    for (int index = 0; index < count; ++index) features[index]->SetActive(index == chosen);
    Refresh();
}

void VideoCard::Update() {
    if (IsFinished()) return;
    ++stepsShown;
    Refresh();
}

void VideoCard::Finish() {
    stepsShown = Length();
    Refresh();
}

void VideoCard::Refresh() {
    objWaiting->SetActive(!IsFinished());
    objEarned->SetActive(IsFinished());
    // Whole seconds are taken off: with 5, the text reads 4 after one and a half seconds and 0
    // only at the end.
    txtSeconds->SetText(std::to_string(seconds - stepsShown / Time::kStepsPerSecond));
    // Length is the divisor, so seconds has to be above 0.
    imgProgress->SetFill(static_cast<float>(stepsShown) / static_cast<float>(Length()));
}
