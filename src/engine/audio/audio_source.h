#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

/// A channel that plays one clip at a time: `<sound clip loop volume mute playOnEnable>`. Whether
/// it plays is reckoned from unscaled game time and the clip's length, never asked of the device,
/// so the rules that depend on it are the same with no sound output. Hiding it ends the playing;
/// the loudspeaker then lets a short effect ring out, and cuts only loops and music.
class AudioSource : public Component {
public:
    /// The player's sound switch. While it is off no effect starts; music is not affected.
    static void SetEffectsEnabled(bool enabled) { effectsEnabled = enabled; }
    static bool EffectsEnabled() { return effectsEnabled; }

    const AudioClip& Clip() const { return clip; }
    /// Stops the clip that was playing.
    void SetClip(const AudioClip& value);

    /// Plays the clip from its start. Does nothing without a clip, or while hidden.
    void Play();
    /// Sets the clip and plays it.
    void Play(const AudioClip& value);
    /// Plays a clip once, over whatever else this source plays.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    bool IsPlaying() const;

    bool Loop() const { return loop; }
    /// May follow `Play`. A clip that stops looping plays to its end.
    void SetLoop(bool value);
    float Volume() const { return volume; }
    /// Kept within 0 to 1.
    void SetVolume(float value);
    bool Mute() const { return mute; }
    /// A muted source plays on, unheard.
    void SetMute(bool value);

    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        AudioDevice::Voice voice;
        float volumeScale;
        double endsAt;
    };

    void Update() override;
    bool MayPlay(const AudioClip& candidate) const;
    bool IsClipPlaying() const;
    float Gain() const { return mute ? 0 : volume; }
    void StopClip();
    void ApplyVolume() const;

    static inline bool effectsEnabled = true;

    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = true;

    /// The unscaled time at which the clip's present round ends.
    double endsAt = 0;
    bool isStarted = false;
    AudioDevice::Voice voice = AudioDevice::kNoVoice;
    bool voiceLoops = false;
    std::vector<OneShot> oneShots;
};
