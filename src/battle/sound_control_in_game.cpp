/*
 * Plays the fight's clips by number. Binding connects the channels and loads the clip tables, and
 * the play methods pick an entry and hand it to their channel through one helper. That helper
 * reads the sound setting on each call, so a change takes effect with the next clip.
 */
#include "battle/sound_control_in_game.h"

#include "core/form_base.h"
#include "data/variable_system.h"
#include "engine/audio/audio_source.h"

REGISTER_COMPONENT(SoundControlInGame);

namespace {
void Play(AudioSource& channel, const std::vector<AudioClip>& clips, int id) {
    // With sound off nothing starts and the number is not checked. With sound on, a number outside
    // the table throws.
    if (VariableSystem::IsSound) channel.Play(clips.at(id));
}
}  // namespace

void SoundControlInGame::Bind(Binder& layout) {
    Singleton::Bind(layout);
    layout.Field("audioSoundPlayer", audioSoundPlayer);
    layout.Field("audioVoicePlayer", audioVoicePlayer);
    layout.Field("audioSoundEnemy", audioSoundEnemy);
    layout.Field("audioVoiceEnemy", audioVoiceEnemy);
    layout.Field("audioUI", audioUI);
    arrClipsSoundPlayer = AudioClip::Table("hero");
    arrClipsVoicePlayer = AudioClip::Table("heroVoice");
    arrClipsSoundEnemy = AudioClip::Table("opponent");
    arrClipsVoiceEnemy = AudioClip::Table("opponentVoice");
    // The order of this table has to match `UiClip`, whose values are used as indices:
    // `kWinScreen` is 3 and so plays the fourth clip.
    arrClipsUI = AudioClip::Table("fightUi");
    arrClipsMusic = AudioClip::Table("fightMusic");
}

void SoundControlInGame::Awake() {
    Singleton::Awake();
    AudioSource::SetEffectsEnabled(VariableSystem::IsSound);
    // Forms announce their clicks by this signal, so they need not know the fight's sound object.
    FormBase::onSoundClick.Connect(*this, [this] { PlaySoundUI(kClick); });
}

void SoundControlInGame::PlaySoundPlayer(int id, bool isLoop, bool checkPlaying) {
    // Returns before the loop setting is touched, so a clip left to finish also keeps its own
    // looping.
    if (checkPlaying && audioSoundPlayer->IsPlaying()) return;
    Play(*audioSoundPlayer, arrClipsSoundPlayer, id);
    // Set on each call that gets this far, so an ordinary clip ends the looping left by an earlier
    // one.
    audioSoundPlayer->SetLoop(isLoop);
}

void SoundControlInGame::PlayVoicePlayer(int id) {
    Play(*audioVoicePlayer, arrClipsVoicePlayer, id);
}

void SoundControlInGame::PlaySoundEnemy(int id) {
    Play(*audioSoundEnemy, arrClipsSoundEnemy, id);
}

void SoundControlInGame::PlayVoiceEnemy(int id) {
    Play(*audioVoiceEnemy, arrClipsVoiceEnemy, id);
}

void SoundControlInGame::PlaySoundUI(int id) {
    Play(*audioUI, arrClipsUI, id);
}
