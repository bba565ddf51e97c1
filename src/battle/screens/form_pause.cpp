/*
 * Runs the pause menu: its switches change the settings or the fight at once, then redraw from the
 * stored values. Closing it resumes the fight. Going home either counts as a loss or ends the
 * match without one, depending on the mode.
 */
#include "battle/screens/form_pause.h"

#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/screens/form_control.h"
#include "data/variable_system.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "screens/form_loading.h"

REGISTER_COMPONENT(FormPause);

namespace {
// Needs both pictures, off at 0 and on at 1; exactly one is left showing.
void ShowSwitch(const std::vector<Ref<GameObject>>& pictures, bool on) {
    pictures.at(0)->SetActive(!on);
    pictures.at(1)->SetActive(on);
}
}  // namespace

void FormPause::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("imgOnOffMusic", imgOnOffMusic);
    layout.Field("imgOnOffSound", imgOnOffSound);
    layout.Field("imgModeMove", imgModeMove);
    layout.Field("txtModeMove", txtModeMove);
    layout.Handler("OnClickMusic", &FormPause::OnClickMusic);
    layout.Handler("OnClickSound", &FormPause::OnClickSound);
    layout.Handler("OnClickControl", &FormPause::OnClickControl);
    layout.Handler("OnChangeMoveDir", &FormPause::OnChangeMoveDir);
    layout.Handler("GoHome", &FormPause::GoHome);
}

void FormPause::Open() {
    FormBase::Open();
    ShowSwitches();
}

void FormPause::Close() {
    // Every way out through Close lets the fight run again, including the power challenge branch
    // of GoHome.
    Fight().SetPaused(false);
    FormBase::Close();
}

// Redraws all three switches from the current state, so each handler must change its value before
// calling this.
void FormPause::ShowSwitches() {
    ShowSwitch(imgOnOffMusic, VariableSystem::IsMusic);
    ShowSwitch(imgOnOffSound, VariableSystem::IsSound);
    ShowSwitch(imgModeMove, Fight().isMove8Direction);
    txtModeMove->SetText(Fight().isMove8Direction ? "Move 8 Dir" : "Move 4 Dir");
}

void FormPause::OnClickMusic() {
    PlaySoundClick();
    VariableSystem::IsMusic = !VariableSystem::IsMusic;
    Fight().PlayMusic(VariableSystem::IsMusic);
    ShowSwitches();
}

void FormPause::OnClickSound() {
    // The click is asked for before the setting flips, so it is played under the old one.
    PlaySoundClick();
    VariableSystem::IsSound = !VariableSystem::IsSound;
    AudioSource::SetEffectsEnabled(VariableSystem::IsSound);
    ShowSwitches();
}

void FormPause::OnChangeMoveDir() {
    Fight().OnChangeMoveDir();
    ShowSwitches();
}

void FormPause::OnClickControl() {
    PlaySoundClick();
    Fight().formcontrol->Open();
}

void FormPause::GoHome() {
    GameManager& fight = Fight();
    // Leaving a power challenge is a defeat: OnLose runs, the enemy is frozen and the match is
    // marked as over before Close lifts the pause. The menu is not loaded from here.
    if (IsMode(GameMode::PowerChallenge)) {
        fight.OnLose();
        fight.enemyController->isFeeze = true;
        fight.isEndMatch = true;
        return Close();
    }
    // The loader waits in game time. The fight stays paused behind it, and a shot that is still in
    // the air can no longer decide it.
    fight.isEndMatch = true;
    Time::SetScale(1);
    fight.formLoading->Init("Menu", 1);
}
