#pragma once

#include "core/form_base.h"

class AudioSource;
class Button;

/// The revive offer: ten seconds in which to accept it, after which the match is lost.
class FormSaveMe : public FormBase {
public:
    void Open() override;
    void StopCount() { countdown.Stop(); }
    /// Holds the count for good, as when a video is on its way.
    void CheckVideoCanPlay() {
        pauseRun = true;
        StopCount();
    }

private:
    void Bind(Binder& layout) override;
    void CloseButton();
    void OnClickWatchVideo();
    void OnCallbackSaveMe();
    void GiveUp();
    Sequence IESaveMe();

    Ref<Text> txtCountSave, txtTitle;
    Ref<Image> imgTimeLeft;
    Ref<AudioSource> audioSource;
    Ref<GameObject> obBtnVideo, objBtnAccept;
    SequenceHandle countdown;
    int countSave = 0;
    /// The count holds while a video runs.
    bool pauseRun = false;
};
