/*
 * Keeps the timetable of one clip and any number of one-shots, and passes the sound itself to the
 * current device, if there is one. Play and PlayOneShot note when a sound will end, Update moves
 * or closes those times, and the IsPlaying tests read only them. A voice of kNoVoice is therefore
 * normal: the source still counts as playing, and the device ignores that voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/binder.h"

REGISTER_ELEMENT("sound", AudioSource);

namespace {

AudioDevice::Voice StartVoice(const AudioClip& clip, float gain, bool loop) {
    AudioDevice* device = AudioDevice::Current();
    return device != nullptr ? device->Play(clip, gain, loop) : AudioDevice::kNoVoice;
}

void StopVoice(AudioDevice::Voice voice) {
    if (AudioDevice* device = AudioDevice::Current()) device->Stop(voice);
}

}  // namespace

void AudioSource::Bind(Binder& layout) {
    if (const std::string* name = layout.Attribute("clip")) {
        try {
            clip = AudioClip::Load(*name);
        } catch (const AssetError& error) {
            layout.Fail(error.what());
        }
    }
    // Value writes the raw number into the field; SetVolume then clamps it and passes it on.
    if (layout.Value("volume", volume)) SetVolume(volume);
    layout.Value("loop", loop);
    layout.Value("mute", mute);
    layout.Value("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // A short effect is left sounding, but its voice is forgotten below, so later volume changes
    // no longer reach it.
    if (voiceLoops || clip.IsMusic()) StopVoice(voice);
    voice = AudioDevice::kNoVoice;
    isStarted = false;
    oneShots.clear();
}

void AudioSource::Update() {
    const double now = Time::UnscaledNow();
    std::erase_if(oneShots, [now](const OneShot& shot) { return now >= shot.endsAt; });
    if (!isStarted || now < endsAt) return;
    if (loop) {
        // Adding the length, not restarting from now, keeps the rounds from drifting: a 2 s clip
        // due at 12 and seen at 12.01 is next due at 14.
        endsAt += clip.Length();
    } else if (voiceLoops) {
        // Looping was turned off after the mixer was told to repeat without end, so it must be
        // stopped here when the round is over.
        StopClip();
    }
}

void AudioSource::SetClip(const AudioClip& value) {
    StopClip();
    clip = value;
}

bool AudioSource::MayPlay(const AudioClip& candidate) const {
    // Not `IsRunning`: another component's creation step may play before this one is enabled.
    return candidate && Enabled() && Object().ActiveInHierarchy() &&
           (effectsEnabled || candidate.IsMusic());
}

void AudioSource::Play() {
    // Tested before StopClip, so a refused call leaves the present clip playing.
    if (!MayPlay(clip)) return;
    StopClip();
    isStarted = true;
    endsAt = Time::UnscaledNow() + clip.Length();
    voice = StartVoice(clip, Gain(), loop);
    // What the mixer was told, which may differ from `loop` after SetLoop.
    voiceLoops = loop;
}

void AudioSource::Play(const AudioClip& value) {
    SetClip(value);
    Play();
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (!MayPlay(shot)) return;
    volumeScale = std::clamp(volumeScale, 0.f, 1.f);
    // The scale is kept so that ApplyVolume can work the loudness out again: volume 0.5 with scale
    // 0.5 starts at 0.25, and goes to 0.5 if the volume is raised to 1.
    oneShots.push_back({.voice = StartVoice(shot, Gain() * volumeScale, false),
                        .volumeScale = volumeScale,
                        .endsAt = Time::UnscaledNow() + shot.Length()});
}

void AudioSource::StopClip() {
    StopVoice(voice);
    voice = AudioDevice::kNoVoice;
    isStarted = false;
}

void AudioSource::Stop() {
    StopClip();
    for (const OneShot& shot : oneShots) StopVoice(shot.voice);
    oneShots.clear();
}

bool AudioSource::IsClipPlaying() const {
    return isStarted && (loop || Time::UnscaledNow() < endsAt);
}

bool AudioSource::IsPlaying() const {
    return IsClipPlaying() || std::ranges::any_of(oneShots, [](const OneShot& shot) {
               return Time::UnscaledNow() < shot.endsAt;
           });
}

void AudioSource::SetLoop(bool value) {
    // Must come before `loop` changes, since IsClipPlaying reads it. A clip that ended at 12 keeps
    // isStarted set; turning looping on at 15 would otherwise bring it back to life.
    isStarted = IsClipPlaying();
    loop = value;
    // The mixer must know of a loop from the start.
    if (isStarted && loop && !voiceLoops) Play();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    AudioDevice* device = AudioDevice::Current();
    if (device == nullptr) return;
    device->SetVolume(voice, Gain());
    for (const OneShot& shot : oneShots) device->SetVolume(shot.voice, Gain() * shot.volumeScale);
}
