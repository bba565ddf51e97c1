#pragma once

#include <cstdint>
#include <memory>

class AudioClip;

/// The loudspeaker. The application keeps one alive while it has a window; without one, or on a
/// machine with no sound output, the game runs silent and otherwise the same. Game code plays
/// through AudioSource, never through this class.
class AudioDevice {
public:
    /// One playing of one clip. A voice that has ended is ignored by every operation.
    using Voice = std::uint64_t;
    static constexpr Voice kNoVoice = 0;

    /// Opens the default output, or logs why there is none.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The device that is open, if any.
    static AudioDevice* Current();

    /// Holds all sound while the game is in the background.
    void SetPaused(bool paused);

    Voice Play(const AudioClip& clip, float volume, bool loop);
    void Stop(Voice voice);
    void SetVolume(Voice voice, float volume);
    bool IsSounding(Voice voice) const;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer;
    /// The system's sound, even where no device could be opened.
    bool isStarted = false;
};
