/*
 * Shows the player's tower record and the best climber, and starts one of the day's limited runs.
 * The leader arrives through a signal connected in Awake, apart from the texts that Init fills in
 * when the screen opens. Joining resets the item state in DataTowerMode and counts the run before
 * anything else opens. The path then splits: a player at or past the first checkpoint gets
 * PopupReadyFightPCMode, while the others go straight to the hero selection for floor 1.
 */
#include "modes/tower/form_tower_mode.h"

#include <algorithm>

#include "core/text/tr.h"
#include "data/data_cache.h"
#include "data/heroes/forms.h"
#include "data/modes/data_tower_mode.h"
#include "data/variable_system.h"
#include "engine/anim/figure.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/menu_manager.h"
#include "menu/profile/boards/form_leaderboard_power_mode.h"
#include "menu/profile/popup_create_name.h"
#include "modes/story/form_select_hero_story.h"
#include "modes/tower/popup_ready_fight_pc_mode.h"
#include "modes/tower/tower_run.h"

REGISTER_COMPONENT(FormTowerMode);

namespace {
// The flag overrules the counter: once it is false no run is left, whatever the count. Otherwise
// one run joined out of three leaves two, and the clamp keeps a count above the limit from going
// negative.
int RunsLeft() {
    if (!VariableSystem::IsCanPlayPowerMode) return 0;
    return std::max(TowerRun::kRunsPerDay - VariableSystem::IndexJoinPowerMode, 0);
}
}  // namespace

void FormTowerMode::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtStageSaved", txtStageSaved);
    layout.Field("txtNameBestPlayer", txtNameBestPlayer);
    layout.Field("txtHighestStageBest", txtHighestStageBest);
    layout.Field("imgBtn", imgBtn);
    layout.Field("figureBest", figureBest);
    layout.Handler("OnClickJoinNow", &FormTowerMode::OnClickJoinNow);
    layout.Handler("OnClickOpenLeaderboard", &FormTowerMode::OnClickOpenLeaderboard);
}

void FormTowerMode::Awake() {
    FormLeaderboardPowerMode::onLeader.Connect(
        *this, [this](const TowerLeader& leader) { ShowLeader(leader); });
}

void FormTowerMode::Open() {
    DataTowerMode::instance->Init(true);
    FormBase::Open();
    formLdPowerMode->OnGetLeaderboard();
    VariableSystem::GetStrongestHeroBP();
    Init();
    // No tower record can be uploaded before this screen has been open once.
    popupCreateName->OpenOnce();
}

void FormTowerMode::Init() {
    const int left = RunsLeft();
    // Three runs left give the join label and one or two the try-again label; with none left, the
    // next line replaces either with the text for tomorrow.
    const Key label = left == TowerRun::kRunsPerDay ? Key::JoinChallenge : Key::TryAgain;
    imgBtn->Label()->SetText(Tr(left > 0 ? label : Key::ComebackTomorrow));
    imgBtn->grey = !VariableSystem::IsCanPlayPowerMode;
    txtStageSaved->SetText(TrNumbered(Key::Stage, VariableSystem::IndexFloorSaved));
}

void FormTowerMode::ShowLeader(const TowerLeader& leader) {
    txtNameBestPlayer->SetText(leader.name);
    txtHighestStageBest->SetText(std::to_string(leader.floor));
    // A leader without a hero gets a locked figure, and its look is not touched. The hero is a row
    // of the hero table, which must be turned into a character id before the figure can use it.
    figureBest->SetLocked(!leader.hero);
    if (leader.hero) figureBest->SetLook(ToIndex(DataCache::HeroTable().at(*leader.hero).charId));
}

void FormTowerMode::OnClickJoinNow() {
    PlaySoundClick();
    // The count is checked again here, so the tap does nothing when no run is left, whatever the
    // button looks like.
    if (RunsLeft() > 0) OnJoinPlay();
}

void FormTowerMode::OnJoinPlay() {
    DataTowerMode& tower = *DataTowerMode::instance;
    // Zero and one are the start values of PickSchedule, which make floor 1 the first pick.
    // PopupSelectItem takes them over in the fight, unless DrawSkippedItems moves them on first.
    tower.lvCheckShowItem = 0;
    tower.step = 1;
    TowerRun::RestoreArrProbs();
    // The counter goes up before the comparison, so the third join raises it from 2 to 3 and
    // closes the mode for the day. A run is spent even if the player goes no further than the next
    // screen.
    if (++VariableSystem::IndexJoinPowerMode >= TowerRun::kRunsPerDay) {
        VariableSystem::IsCanPlayPowerMode = false;
    }

    if (tower.floorCurrent >= DataTowerMode::kCheckpointEvery) return popupReady->Init();
    VariableSystem::IndexFloorPowerChallenge = 1;
    tower.Init(true);
    Menu().formSelectHeroStory->Open();
    Close();
}

void FormTowerMode::OnClickOpenLeaderboard() {
    PlaySoundClick();
    formLdPowerMode->Open();
}
