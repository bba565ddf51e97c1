/*
 * Picks random clips, starts sounds and mutes music. `PlaySound` hands over to `PlaySoundNew`, so
 * the switches are tested in one place.
 */
#include "core/toolkit/audio_helpers.h"

#include "data/variable_system.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"

namespace Core::Model {

REGISTER_COMPONENT(BackgroundMusic);

void AudioManager::RandomMusic(AudioSource& source, std::span<const AudioClip> clips) {
    if (clips.empty()) return;
    // The count serves as an exclusive upper bound: three clips give 0, 1 or 2. An empty list has
    // no index to draw and returned above.
    source.SetClip(clips[Random::Looks().Range(0, static_cast<int>(clips.size()))]);
}

void SoundManager::PlaySound(const Ref<AudioSource>& source) {
    if (source && !source->IsPlaying()) PlaySoundNew(source, AudioClip(source->Clip()));
}

void SoundManager::PlaySoundNew(const Ref<AudioSource>& source, const AudioClip& clip) {
    // The player's own switch is obeyed too: with sound off, nothing may be heard.
    if (source && isSound && VariableSystem::IsSound) source->Play(clip);
}

void BackgroundMusic::OnOffMusic(bool isSound) {
    // Muting leaves the source playing silently, so the music is not restarted when it is switched
    // on again.
    if (auto* source = GetComponent<AudioSource>()) source->SetMute(!isSound);
}

}  // namespace Core::Model
