/*
 * Plays music and effects through two audio sources that the layout supplies. Binding fetches the
 * clips and picks the music, and the creation step then ties the controller to the click signal of
 * the screens. The player's switches are read at each request to play, so a change counts from the
 * next one.
 */
#include "core/sound_controller.h"

#include "core/form_base.h"
#include "core/toolkit/audio_helpers.h"
#include "data/variable_system.h"
#include "engine/audio/audio_source.h"

REGISTER_COMPONENT(SoundController);

namespace {

constexpr float kFadeStep = 0.02f;
constexpr float kFadeInterval = 0.01f;

}  // namespace

void SoundController::Bind(Binder& layout) {
    Singleton::Bind(layout);
    layout.Field("audioMusic", audioMusic);
    layout.Field("audioSound", audioSound);
    arrSoundClips = AudioClip::Table("menu");
    // Chosen now, so that the menu's start-up can play it whichever of the two comes first.
    Core::Model::AudioManager::RandomMusic(*audioMusic, AudioClip::Table("menuMusic"));
    audioMusic->SetVolume(kRestingVolume);
}

void SoundController::Awake() {
    Singleton::Awake();
    AudioSource::SetEffectsEnabled(VariableSystem::IsSound);
    // Needs the base's `Awake` before it. A later copy is about to be destroyed and must not
    // answer clicks as well.
    if (IsRegistered()) FormBase::onSoundClick.Connect(*this, [this] { PlaySoundClick(); });
}

// Only starting depends on the switch, so music can be stopped after the player has turned it off.
void SoundController::PlayMusic(bool isPlay) {
    if (!isPlay) {
        audioMusic->Stop();
    } else if (VariableSystem::IsMusic) {
        audioMusic->Play();
    }
}

void SoundController::PlaySound(int idSound) {
    if (!audioSound->IsPlaying()) PlaySoundWhilePlaying(idSound);
}

void SoundController::PlaySoundWhilePlaying(int idSound) {
    // `at` throws `std::out_of_range` for a number outside the clip table, but only while sound is
    // on.
    if (VariableSystem::IsSound) audioSound->Play(arrSoundClips.at(idSound));
}

void SoundController::StopSound() {
    if (VariableSystem::IsSound) audioSound->Stop();
}

void SoundController::ChangeVolumeMusic(float value) {
    audioMusic->SetVolume(value);
}

void SoundController::ChangeVolumeMusic(float value, bool isUp) {
    // Two fades in opposite directions would undo each other's steps for ever.
    fade.Stop();
    // The clamp keeps the target within 0 to 1. If the source holds its volume in that range, a
    // target of 1.5 would never be reached and the fade would not end.
    fade = StartSequence(IEChangeVolumeMusic(Clamp01(value), isUp));
}

// Fading down from 0.4 to 0.35 sets about 0.38, 0.36 and 0.34, so it may end up to a step past the
// target. A target that already lies behind the volume changes nothing.
Sequence SoundController::IEChangeVolumeMusic(float value, bool isUp) {
    while (isUp ? audioMusic->Volume() < value : audioMusic->Volume() > value) {
        audioMusic->SetVolume(audioMusic->Volume() + (isUp ? kFadeStep : -kFadeStep));
        co_await Seconds{kFadeInterval};
    }
}
