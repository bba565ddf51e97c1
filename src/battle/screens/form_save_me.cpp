/*
 * Runs the revive offer as a countdown sequence that ends in defeat unless something stops it.
 * Free modes show the accept button and the others the video button. Running out and closing by
 * hand both end in GiveUp, while a finished video leads back into the fight.
 */
#include "battle/screens/form_save_me.h"

#include "battle/fighter/fight.h"
#include "core/text/tr.h"
#include "data/variable_system.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "online/ads/qx_ads.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(FormSaveMe);

namespace {
constexpr int kOfferSeconds = 10;
/// A player who is still hammering the buttons must not close the offer by accident.
constexpr int kClosableFrom = 7;
}  // namespace

void FormSaveMe::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtCountSave", txtCountSave);
    layout.Field("txtTitle", txtTitle);
    layout.Field("imgTimeLeft", imgTimeLeft);
    layout.Field("audioSource", audioSource);
    layout.Field("obBtnVideo", obBtnVideo);
    layout.Field("objBtnAccept", objBtnAccept);
    layout.Handler("CloseButton", &FormSaveMe::CloseButton);
    layout.Handler("OnClickWatchVideo", &FormSaveMe::OnClickWatchVideo);
}

void FormSaveMe::Open() {
    FormBase::Open();
    const bool isChallenge = IsMode(GameMode::Challenge);
    const bool isFree = isChallenge || IsMode(GameMode::PowerChallenge);
    const Key freeTitle = isChallenge ? Key::TitleSaveMeChallenge : Key::TitleSaveMePCMode;
    txtTitle->SetText(Tr(isFree ? freeTitle : Key::TitleSaveMe));
    obBtnVideo->SetActive(!isFree);
    objBtnAccept->SetActive(isFree);
    countdown = StartSequence(IESaveMe());
}

Sequence FormSaveMe::IESaveMe() {
    for (countSave = kOfferSeconds; countSave > 0;) {
        // Lowered before it is shown, so the player sees 9 down to 0. The 0 also stands for a
        // second, which makes ten in all.
        --countSave;
        audioSource->Play();
        txtCountSave->SetText(std::to_string(countSave));
        txtCountSave->Play("bump");
        imgTimeLeft->SetFill(static_cast<float>(countSave) / kOfferSeconds);
        co_await Seconds{1};
        while (pauseRun) co_await NextFrame{};
    }
    GiveUp();
}

void FormSaveMe::CloseButton() {
    // The count reaches 7 two seconds after opening; until then the button does nothing.
    if (countSave <= kClosableFrom) GiveUp();
}

void FormSaveMe::GiveUp() {
    // Stopped first, so that a close by hand leaves no count running that would report the loss
    // again.
    StopCount();
    Fight().OnLose();
    Close();
}

void FormSaveMe::OnClickWatchVideo() {
    PlaySoundClick();
    // The count is held only if a video is ready; otherwise the offer keeps running. The last
    // callback below lets it go on.
    if (QX_Ads::Current->isRewardAdsIsReady()) pauseRun = true;
    QX_Interface::current->ShowRewardAds(
        *this, [this] { OnCallbackSaveMe(); }, "rewardads_saveme", VariableSystem::LevelMax,
        [this] { pauseRun = false; });
}

void FormSaveMe::OnCallbackSaveMe() {
    // A reward that comes after the offer ran out revives nothing.
    if (isOpened) Fight().OnOpenAreyouReady();
}
