/*
 * Opens the hero screen in a freshly loaded menu scene and checks that its selection sound starts
 * within Open itself, since no step runs before the assertion.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "menu/heroes/form_hero.h"
#include "menu/menu_manager.h"
#include "support/data_test.h"

namespace {

using HeroScreen = DataTest;

TEST_F(HeroScreen, OpeningSelectsTheFirstHeroWithItsSound) {
    ObscuredPrefs::SetInt(KeyData::keyTutorialInGame, 1);
    Scenes::LoadNow("menu");
    Steps(1);
    FormHero& heroes = *Menu().formHero;
    const auto selectSound = [&] {
        for (const AudioSource* sound : heroes.Object().GetComponentsInChildren<AudioSource>()) {
            if (sound->Clip().Name() == "ui/card_flip") return sound;
        }
        return static_cast<const AudioSource*>(nullptr);
    }();
    // Stops the test here, because the pointer is dereferenced after opening.
    ASSERT_NE(selectSound, nullptr);
    heroes.Open();
    EXPECT_TRUE(selectSound->IsPlaying());
}

}  // namespace
