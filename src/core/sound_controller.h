#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"

class AudioSource;

/// Places in the list "menu" of `tables/sounds.json`.
namespace MenuSound {
inline constexpr int kClick = 0;
inline constexpr int kReward = 1;
inline constexpr int kSouls = 4;
inline constexpr int kVideoReward = 5;
inline constexpr int kFirstPick = 6;  ///< the first of three beats
inline constexpr int kChest = 10;
}  // namespace MenuSound

/// The menu scene's sound: one channel for the music and one for effects. A scene gets it with
/// `<include src="scenes/parts/menu_sound"/>`. It obeys the player's two switches.
class SoundController : public Core::Singleton<SoundController> {
public:
    /// The music's volume when nothing has turned it down.
    static constexpr float kRestingVolume = 0.4f;

    void PlayMusic(bool isPlay);
    /// Is dropped while another effect plays.
    void PlaySound(int idSound);
    /// Cuts off the effect that plays.
    void PlaySoundWhilePlaying(int idSound);
    void PlaySoundClick() { PlaySoundWhilePlaying(MenuSound::kClick); }
    void StopSound();

    void ChangeVolumeMusic(float value);
    /// Fades until the volume has reached or passed `value` in that direction.
    void ChangeVolumeMusic(float value, bool isUp);

    void Bind(Binder& layout) override;
    void Awake() override;

    Ref<AudioSource> audioMusic;
    Ref<AudioSource> audioSound;

private:
    Sequence IEChangeVolumeMusic(float value, bool isUp);

    std::vector<AudioClip> arrSoundClips;
    SequenceHandle fade;
};
