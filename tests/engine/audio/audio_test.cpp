/*
 * Checks playback over simulated time, then the sound files themselves. The Sound tests build an
 * AudioSource from a blueprint, let the clock run and ask IsPlaying, with no device open. The
 * AudioDevice test opens one on SDL's dummy driver to try its voice handles. The last two need no
 * playback: they read the clip lists and the raw samples.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/blueprint.h"
#include "support/world_test.h"

namespace {

class Sound : public WorldTest {
protected:
    // The switch is static and outlives the test, so it is turned back on here, even after a
    // failed one, lest later tests fall silent.
    ~Sound() override { AudioSource::SetEffectsEnabled(true); }

    static AudioSource& Make(const std::string& attributes) {
        return Blueprint::FromText("<sound " + attributes + "/>").Instantiate<AudioSource>();
    }

    const AudioClip chest = AudioClip::Load("ui/chest");
};

TEST_F(Sound, PlaysForItsLengthInRealTimeWithNoDevice) {
    AudioSource& source = Make("clip='ui/chest'");
    // With time scaled to 0 the game stands still, yet the clip must run out in real time, between
    // 0.05 s before its length and 0.05 s after it.
    Time::SetScale(0);
    Wait(chest.Length() - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying()) << "looping does not revive a clip that has ended";
    Time::SetScale(1);
}

TEST_F(Sound, ALoopSetAfterPlayHoldsAndThenFinishesItsRound) {
    AudioSource& source = Make("clip='ui/chest'");
    source.SetLoop(true);
    // This ends halfway through the third round. With the loop off, that round is finished: 0.4
    // more reaches 0.9 of it, and another 0.2 goes past the end.
    Wait(chest.Length() * 2.5f);
    source.SetLoop(false);
    Wait(chest.Length() * 0.4f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(chest.Length() * 0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, EndsWhenHiddenAndStartsAgainWhenShown) {
    AudioSource& source = Make("clip='ui/chest' loop='true'");
    source.SetActive(false);
    source.PlayOneShot(chest);
    EXPECT_FALSE(source.IsPlaying());
    // Nothing calls Play here: being shown is enough to start the source's own clip again.
    source.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, TheEffectsSwitchSilencesTemplatesAndOneShotsButNotMusic) {
    AudioSource::SetEffectsEnabled(false);
    // The template's clip and the one-shot both count as effects and are dropped, while the music
    // handed to Play still sounds.
    AudioSource& source = Make("clip='skill/roar_dragon'");
    source.PlayOneShot(chest);
    EXPECT_FALSE(source.IsPlaying());
    source.Play(AudioClip::Table("menuMusic").at(0));
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, AnUnknownClipIsALoadError) {
    EXPECT_THROW(Make("clip='ui/none'"), AssetError);
}

TEST(AudioDevice, AnEndedVoiceCannotStopTheOneThatReplacedIt) {
    // SDL reads this when its audio starts, so it must be set before the device is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice device;
    ASSERT_EQ(AudioDevice::Current(), &device);
    for (const char* name : {"music/last_stand", "ui/chest"}) {
        const auto first = device.Play(AudioClip::Load(name), 1, true);
        device.Stop(first);
        const auto second = device.Play(AudioClip::Load(name), 1, true);
        // The second voice may sit where the first one was, so a handle already stopped must not
        // reach it.
        device.Stop(first);
        EXPECT_FALSE(device.IsSounding(first)) << name;
        EXPECT_TRUE(device.IsSounding(second)) << name;
    }
}

TEST(SoundTables, HoldADistinctClipForEveryIndexThatIsPlayed) {
    const std::pair<const char*, size_t> lists[] = {
        {"menu", 11},     {"fightUi", 10},   {"hero", 11},
        {"opponent", 9},  {"heroVoice", 5},  {"opponentVoice", 5},
        {"menuMusic", 1}, {"fightMusic", 3}, {"pickVoice", 3}};
    for (const auto& [list, count] : lists) {
        std::set<std::string> names;
        // A set drops repeats, so a list passes only with enough different clips, however long it
        // is.
        for (const AudioClip& clip : AudioClip::Table(list)) names.insert(clip.Name());
        EXPECT_GE(names.size(), count) << list;
    }
}

TEST(SoundFiles, AreLoudEnoughDoNotClipAndMusicHasNoGapAtItsSeam) {
    // A plain WAV header takes 44 bytes, and the rest is read as 16-bit samples, two bytes each.
    constexpr size_t kHeaderBytes = 44;
    constexpr size_t kSeamSamples = 2048;
    const auto files = Assets::List("generated/sound", ".wav");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::string bytes = Assets::Read(file);
        std::vector<std::int16_t> samples((bytes.size() - kHeaderBytes) / 2);
        std::memcpy(samples.data(), bytes.data() + kHeaderBytes, samples.size() * 2);
        const auto peak = [&samples](size_t from, size_t count) {
            int loudest = 0;
            for (size_t i = from; i < from + count; ++i) {
                // The sample is widened to int first, so even -32768 has an absolute value that
                // fits.
                loudest = std::max(loudest, std::abs(samples[i]));
            }
            return static_cast<float>(loudest) / INT16_MAX;
        };
        const float whole = peak(0, samples.size());
        EXPECT_GT(whole, 0.2f) << file;
        EXPECT_LT(whole, 0.9f) << file;
        if (file.find("/music/") == std::string::npos) continue;
        // Music runs from its last sample straight into its first, so near silence at either end
        // would be heard as a gap in each round.
        EXPECT_GT(peak(0, kSeamSamples), 0.03f) << file;
        EXPECT_GT(peak(samples.size() - kSeamSamples, kSeamSamples), 0.03f) << file;
    }
}

}  // namespace
