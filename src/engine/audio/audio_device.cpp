/*
 * Plays clips through SDL_mixer, one piece of music and up to 24 effects at a time. Play sends a
 * clip to the music stream or to a free channel and returns a new number, which Stop, SetVolume
 * and IsSounding look up again. Numbers only grow, so once a channel or the music is taken over,
 * the old number matches nothing. The Mixer exists only while an output is open, and those
 * operations test for it first.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;
/// A sound that is cut dead clicks.
constexpr int kStopFadeMs = 25;
/// Leaves room for a blow, a shout and a blast on top of the music.
constexpr float kEffectsGain = 0.6f;

AudioDevice* current = nullptr;

int MixVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64. A full effect comes in as 0.6, which gives 76.8 and
    // rounds to 77.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

template <class Sound>
using Owned = std::unique_ptr<Sound, void (*)(Sound*)>;

}  // namespace

struct AudioDevice::Mixer {
    std::map<std::string, Owned<Mix_Chunk>> effects;
    std::map<const Mix_Chunk*, Uint64> lastStarts;
    Owned<Mix_Music> music{nullptr, Mix_FreeMusic};
    std::array<Voice, kChannels> channelVoices{};
    Voice musicVoice = kNoVoice;
    Voice lastVoice = kNoVoice;

    bool IsMusic(Voice voice) const { return voice != kNoVoice && voice == musicVoice; }

    std::optional<int> ChannelOf(Voice voice) const {
        const auto* found = std::ranges::find(channelVoices, voice);
        // Idle channels may hold kNoVoice too, so without this test a search for it could find one
        // of them.
        if (voice == kNoVoice || found == channelVoices.end()) return std::nullopt;
        return static_cast<int>(found - channelVoices.begin());
    }

    Voice PlayMusic(const AudioClip& clip, float volume, int repeats) {
        // Freeing the old music also halts it. If the new file fails, the old tune is gone as
        // well, so the music voice is dropped below.
        music.reset(Mix_LoadMUS(clip.FilePath().c_str()));
        Mix_VolumeMusic(MixVolume(volume));
        if (!music || Mix_PlayMusic(music.get(), repeats) != 0) {
            Log::Warning("Cannot play {}: {}", clip.Name(), Mix_GetError());
            return musicVoice = kNoVoice;
        }
        return musicVoice = ++lastVoice;
    }

    Mix_Chunk* Samples(const AudioClip& clip) {
        // The entry is made before loading and kept if that fails, so a bad file is tried and
        // logged once, then stays a null that PlayEffect turns away.
        const auto [entry, isNew] = effects.try_emplace(clip.Name(), nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(clip.FilePath().c_str()));
            if (!entry->second) Log::Warning("Cannot play {}: {}", clip.Name(), Mix_GetError());
        }
        return entry->second.get();
    }

    /// A volley starts one sound many times in one step, and the copies would add up and clip.
    bool HasJustStarted(const Mix_Chunk* samples) {
        constexpr Uint64 kSameMomentMs = 30;
        const Uint64 now = SDL_GetTicks64();
        const auto [entry, isNew] = lastStarts.try_emplace(samples, now);
        const auto sounds = [samples](int channel) {
            return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == samples &&
                   Mix_FadingChannel(channel) != MIX_FADING_OUT;
        };
        // After a start at 1000 ms, one at 1010 is refused while the first still sounds, and one
        // at 1030 passes. A refusal leaves the time alone, so a steady stream is thinned rather
        // than silenced.
        if (!isNew && now - entry->second < kSameMomentMs) {
            for (int channel = 0; channel < kChannels; ++channel) {
                if (sounds(channel)) return true;
            }
        }
        entry->second = now;
        return false;
    }

    Voice PlayEffect(const AudioClip& clip, float volume, int repeats) {
        Mix_Chunk* samples = Samples(clip);
        const int channel = Mix_GroupAvailable(-1);
        if (samples == nullptr || channel < 0) return kNoVoice;
        // Must follow the tests above, because it records a start even though nothing has been
        // played yet. Loops neither ask nor leave a time.
        if (repeats == 0 && HasJustStarted(samples)) return kNoVoice;
        Mix_Volume(channel, MixVolume(volume * kEffectsGain));
        Mix_PlayChannel(channel, samples, repeats);
        return channelVoices.at(channel) = ++lastVoice;
    }
};

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Debug("No sound: {}", SDL_GetError());
        return;
    }
    isStarted = true;
    // No change of format is allowed, so that a looping tune is never resampled across its seam.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        // The system stays started until the end: stopping it waits for its watch over the
        // devices, up to a tenth of a second, and that would hold up the start.
        Log::Debug("No sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    mixer = std::make_unique<Mixer>();
    // Set last, so that Current never gives a device whose output failed to open.
    current = this;
}

AudioDevice::~AudioDevice() {
    if (mixer) {
        current = nullptr;
        // Sounds must be freed while SDL_mixer is still open, and SDL_mixer closed before the
        // audio system beneath it.
        mixer.reset();
        Mix_CloseAudio();
    }
    if (isStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return current;
}

void AudioDevice::SetPaused(bool paused) {
    if (!mixer) return;
    if (paused) {
        // Channel -1 means all channels, but not the music. Paused sounds still count as playing,
        // so IsSounding stays true.
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

AudioDevice::Voice AudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (!mixer) return kNoVoice;
    const int repeats = loop ? -1 : 0;
    return clip.IsMusic() ? mixer->PlayMusic(clip, volume, repeats)
                          : mixer->PlayEffect(clip, volume, repeats);
}

void AudioDevice::Stop(Voice voice) {
    if (!mixer) return;
    if (mixer->IsMusic(voice)) {
        Mix_HaltMusic();
    } else if (const auto channel = mixer->ChannelOf(voice)) {
        // The channel stays busy until the fade ends, but its voice is forgotten at once:
        // IsSounding turns false and a second Stop finds nothing.
        Mix_FadeOutChannel(*channel, kStopFadeMs);
        mixer->channelVoices.at(*channel) = kNoVoice;
    }
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    if (!mixer) return;
    if (mixer->IsMusic(voice)) {
        Mix_VolumeMusic(MixVolume(volume));
    } else if (const auto channel = mixer->ChannelOf(voice)) {
        Mix_Volume(*channel, MixVolume(volume * kEffectsGain));
    }
}

bool AudioDevice::IsSounding(Voice voice) const {
    if (!mixer) return false;
    if (mixer->IsMusic(voice)) return Mix_PlayingMusic() != 0;
    const auto channel = mixer->ChannelOf(voice);
    // A voice stays in the table after its sound runs out, until the channel is used again, so
    // finding it is not enough.
    return channel && Mix_Playing(*channel) != 0;
}
