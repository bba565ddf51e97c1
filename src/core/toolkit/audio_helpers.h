#pragma once

#include <span>

#include "core/lazy_singletons.h"
#include "engine/audio/audio_clip.h"

class AudioSource;

namespace Core::Model {

namespace AudioManager {
/// Gives the source one of the clips, without playing it.
void RandomMusic(AudioSource& source, std::span<const AudioClip> clips);
}  // namespace AudioManager

/// Plays on a source that may be absent, if the player has sound on.
namespace SoundManager {
/// A second switch, which belongs to `SceneBase`.
inline bool isSound = true;

/// Leaves a source alone that is already playing.
void PlaySound(const Ref<AudioSource>& source);
void PlaySoundNew(const Ref<AudioSource>& source, const AudioClip& clip);
}  // namespace SoundManager

/// Keeps the sound source of its object playing from scene to scene.
class BackgroundMusic : public VKSDK::Singleton::PSDK_PersistentSingleton<BackgroundMusic> {
public:
    void OnOffMusic(bool isSound);
};

}  // namespace Core::Model
