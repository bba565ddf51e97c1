/*
 * Answers a click on a mode tile with the click sound, a check where the mode has one, and then
 * the mode's screen. A tile that sets the shared gameMode does so before the screen opens, so the
 * screen can rely on it, and after the check, so a refused click leaves the old mode in place.
 * Story and the league close the hub behind them, while the other screens open on top of it. The
 * locked raid and the minigame tile only show a note for a while.
 */
#include "menu/hub/form_select_mode.h"

#include "data/variable_system.h"
#include "menu/menu_manager.h"
#include "menu/profile/form_update.h"
#include "modes/league/form_pvp.h"
#include "modes/raid/form_ape_planet.h"
#include "modes/story/form_select_hero_story.h"
#include "modes/story/form_story.h"
#include "modes/tower/form_tower_mode.h"
#include "modes/versus/form_verus.h"

REGISTER_COMPONENT(FormSelectMode);

using VariableSystem::gameMode;

namespace {

constexpr int kRaidOpensAtLevel = 10;
constexpr float kNoteSeconds = 1.5f;

// Level 9 is still locked, and level 10 is the first that is let in.
bool IsRaidLocked() {
    return VariableSystem::levelCurrent < kRaidOpensAtLevel;
}

/// Leagues are for the newest version only; an older one is offered the update.
bool CheckUpdateVersion() {
    // True lets the caller go on. False means that the update form has been opened in place of the
    // league, so the caller must stop there.
    if (!FormUpdate::IsDue()) return true;
    Menu().formUpdate->Open();
    return false;
}

}  // namespace

void FormSelectMode::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("imgNeedUnlockFirst", imgNeedUnlockFirst);
    layout.Field("imgCommingSoon", imgCommingSoon);
    layout.Field("objVipStory", objVipStory);
    layout.Field("objVipPCMode", objVipPCMode);
    layout.Handler("OnClickStoryMode", &FormSelectMode::OnClickStoryMode);
    layout.Handler("OnClickVerusMode", &FormSelectMode::OnClickVerusMode);
    layout.Handler("OnClickPowerMode", &FormSelectMode::OnClickPowerMode);
    layout.Handler("OnClickTrainingMode", &FormSelectMode::OnClickTrainingMode);
    layout.Handler("OnClickTournamentMode", &FormSelectMode::OnClickTournamentMode);
    layout.Handler("OnClickPvp", &FormSelectMode::OnClickPvp);
    layout.Handler("OnClickMiniMode", &FormSelectMode::OnClickMiniMode);
}

void FormSelectMode::Open() {
    // Both badges are switched on at each opening, whatever state the layout or an earlier visit
    // left them in.
    objVipStory->SetActive(true);
    objVipPCMode->SetActive(true);
    FormBase::Open();
}

// The click is part of closing, so code that closes the hub gets the sound too.
void FormSelectMode::Close() {
    PlaySoundClick();
    FormBase::Close();
}

void FormSelectMode::OnClickStoryMode() {
    Log::Debug("OnClickStoryMode");
    PlaySoundClick();
    gameMode = GameMode::Story;
    // The story screen opens before the hub closes, so there is no moment in between with neither
    // of them open.
    Menu().formStory->Open();
    Close();
}

// Leaves gameMode as it was, so nothing may take the mode from this click.
void FormSelectMode::OnClickVerusMode() {
    PlaySoundClick();
    Menu().formVerus->Open();
}

void FormSelectMode::OnClickPowerMode() {
    PlaySoundClick();
    gameMode = GameMode::PowerChallenge;
    Menu().formTowerMode->Open();
}

void FormSelectMode::OnClickTrainingMode() {
    PlaySoundClick();
    gameMode = GameMode::Trainning;
    Menu().formSelectHeroStory->Open();
}

void FormSelectMode::OnClickTournamentMode() {
    PlaySoundClick();
    if (IsRaidLocked()) {
        ShowNote(imgNeedUnlockFirst);
        return;
    }
    gameMode = GameMode::ApePlanet;
    Menu().formApePlanet->Open();
}

void FormSelectMode::OnClickPvp() {
    PlaySoundClick();
    if (!CheckUpdateVersion()) return;
    gameMode = GameMode::Pvp;
    Menu().formPvp->Open();
    Close();
}

void FormSelectMode::OnClickMiniMode() {
    PlaySoundClick();
    ShowNote(imgCommingSoon);
    Log::Debug("On Click Minigame Mode");
}

// The delayed task keeps its own copy of the Ref, because the parameter is only a reference and
// the task runs long after this call has returned.
void FormSelectMode::ShowNote(const Ref<GameObject>& note) {
    note->SetActive(true);
    // The note goes on the hub's own time, even if the hub is left and opened again meanwhile.
    DelayedTask(kNoteSeconds, [note] { note->SetActive(false); });
}
