#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"

class AudioSource;

/// The fight's sound: five channels, each with a table of clips. A new clip cuts the one that is
/// playing on its channel.
class SoundControlInGame : public Core::Singleton<SoundControlInGame> {
public:
    /// The clips of the interface channel.
    enum UiClip {
        kFight,
        kClick,
        kNoKi,
        kWinScreen,
        kLoseBanner,
        kWinBanner,
        kLoseScreen,
        kCardShuffle,
        kCardReveal,
        kSoulDrop
    };

    /// With `checkPlaying`, a clip that is still playing is left to finish.
    void PlaySoundPlayer(int id, bool isLoop = false, bool checkPlaying = false);
    void PlayVoicePlayer(int id);
    void PlaySoundEnemy(int id);
    void PlayVoiceEnemy(int id);
    void PlaySoundUI(int id);

    Ref<AudioSource> audioSoundPlayer, audioVoicePlayer, audioSoundEnemy, audioVoiceEnemy, audioUI;
    std::vector<AudioClip> arrClipsSoundPlayer, arrClipsVoicePlayer;
    std::vector<AudioClip> arrClipsSoundEnemy, arrClipsVoiceEnemy, arrClipsUI, arrClipsMusic;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
};
