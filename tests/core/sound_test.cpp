/*
 * Checks which effect is heard when two compete, how the player's switches mute both sources, and
 * where overlapping music fades end. Each test gets its own controller from the menu blueprint.
 */
#include "core/form_base.h"
#include "core/sound_controller.h"
#include "core/toolkit/audio_helpers.h"
#include "data/variable_system.h"
#include "engine/audio/audio_source.h"
#include "support/world_test.h"

namespace {

class MenuSoundTest : public WorldTest {
protected:
    ~MenuSoundTest() override { ObscuredPrefs::DeleteAll(); }

    SoundController& sound =
        Blueprint::Load("scenes/parts/menu_sound").Instantiate<SoundController>();
};

TEST_F(MenuSoundTest, AClickCutsInWhereAnotherEffectWouldBeDropped) {
    const auto clips = AudioClip::Table("menu");
    sound.PlaySound(MenuSound::kChest);
    // No step passes between the two calls, so the chest is still playing and the reward is
    // dropped.
    sound.PlaySound(MenuSound::kReward);
    EXPECT_EQ(sound.audioSound->Clip(), clips[MenuSound::kChest]);
    FormBase::PlaySoundClick();
    EXPECT_EQ(sound.audioSound->Clip(), clips[MenuSound::kClick]);
}

TEST_F(MenuSoundTest, ThePlayersSwitchesSilenceEverything) {
    for (const bool on : {false, true}) {
        VariableSystem::IsSound = on;
        VariableSystem::IsMusic = on;
        sound.PlayMusic(true);
        EXPECT_EQ(sound.audioMusic->IsPlaying(), on);
        sound.PlaySoundClick();
        EXPECT_EQ(sound.audioSound->IsPlaying(), on);
        // The toolkit's helper is handed the source itself, not the controller, and must obey the
        // same switch.
        sound.audioSound->SetClip(AudioClip::Load("skill/roar_dragon"));
        Core::Model::SoundManager::PlaySound(sound.audioSound);
        EXPECT_EQ(sound.audioSound->IsPlaying(), on);
    }
}

TEST_F(MenuSoundTest, TheLatestFadeWins) {
    sound.ChangeVolumeMusic(0.2f, false);
    Steps(3);
    sound.ChangeVolumeMusic(0.4f, true);
    Wait(1);
    // Accepts 0.3999 to 0.4201: the later fade may pass 0.4 by a small step, while the earlier one
    // would end near 0.2.
    EXPECT_NEAR(sound.audioMusic->Volume(), 0.41f, 0.0101f);
}

}  // namespace
