/*
 * Acts as a video service that works in steps: Load and Show only raise flags, and Step acts on
 * them, so the signals go out from Step and not from inside those two calls.
 */
#include "online/ads/house_videos.h"

#include <utility>

#include "engine/scene/blueprint.h"
#include "online/ads/video_card.h"
#include "platform/device.h"

void HouseVideos::Show() {
    hasVideo = false;
    opening = true;
}

void HouseVideos::Step() {
    // The flag is cleared before the signal goes out, so a Load called by a listener counts for
    // the next step.
    if (std::exchange(loading, false)) {
        hasVideo = fault != Fault::NothingToShow;
        (hasVideo ? loaded : loadFailed).Emit();
    }
    if (std::exchange(opening, false)) OpenCard();
    if (!showing) return;
    // Returns before the scale is set to 0 again, so the scale of 1 that QX_Ads sets on closed
    // stays.
    if (!card || card->WantsToClose()) return CloseCard();
    // Every step, because a scene that finishes loading behind the card starts at scale 1.
    Time::SetScale(0);
}

void HouseVideos::OpenCard() {
    if (fault != Fault::ShowFails) {
        Guarded("video",
                [] { card = Blueprint::Load("screens/video_card").Instantiate<VideoCard>(); });
    }
    if (!card) return displayFailed.Emit("the card did not open");
    card->Object().DontDestroyOnLoad();
    showing = true;
    revenuePaid.Emit({"house", "card", "rewarded", Device::Facts().region, 0});
}

void HouseVideos::CloseCard() {
    showing = false;
    if (const Ref<VideoCard> ended = std::exchange(card, nullptr)) {
        ended->SetActive(false);
        ended->Object().Destroy();
        // Goes out before closed, because QX_Ads settles the reward when the video closes.
        if (ended->IsFinished()) rewarded.Emit();
    }
    closed.Emit();
}
