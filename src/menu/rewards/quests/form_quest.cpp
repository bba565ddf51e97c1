/*
 * Switches between the two quest tabs and keeps the reward badges up to date. Opening a tab
 * refreshes its rows, and that refresh calls back into OnCheckShowAlert, as does the one after a
 * claim. The badge tests are static and read saved progress through Player, so they need no open
 * screen.
 */
#include "menu/rewards/quests/form_quest.h"

#include <algorithm>

#include "data/data_cache.h"
#include "data/player.h"
#include "engine/scene/binder.h"
#include "menu/hub/form_menu.h"
#include "menu/menu_manager.h"
#include "menu/rewards/tabs.h"

REGISTER_COMPONENT(FormQuest);

namespace {

// True at the first row that is reached but not yet claimed; a count of 0 gives false. The two
// predicates let quests and achievements share the loop.
bool IsAnyWaiting(int count, bool (*isReached)(int), bool (*isCompleted)(int)) {
    for (int row = 0; row < count; ++row) {
        if (isReached(row) && !isCompleted(row)) return true;
    }
    return false;
}

}  // namespace

bool FormQuest::IsShowAlertMission() {
    // While the progress list is empty the answer is false without asking Player about any row.
    return !VariableSystem::MissionProgresses.empty() &&
           IsAnyWaiting(Mission::Count(), Player::IsMissionReached, Player::IsMissionCompleted);
}

bool FormQuest::IsShowAlertAchie() {
    return !VariableSystem::AchievementProgresses.empty() &&
           IsAnyWaiting(Archievement::Count(), Player::IsAchievementReached,
                        Player::IsAchievementCompleted);
}

void FormQuest::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("formMission", formMission);
    layout.Field("formAchievement", formAchievement);
    layout.Field("itemTabMission", itemTabMission);
    layout.Field("itemTabAchie", itemTabAchie);
    layout.Field("objAlertMission", objAlertMission);
    layout.Field("objAlertAchie", objAlertAchie);
    layout.Handler("OnSelectTabs", &FormQuest::OnSelectTabs);
}

void FormQuest::Open() {
    FormBase::Open();
    OnSelectTabs(0);
}

// The tab being left is closed before the other opens. Opening does the refresh, so choosing the
// tab already on show also redraws it.
void FormQuest::OnSelectTabs(int id) {
    const bool isMissions = id == 0;
    ShowTab(*itemTabMission, isMissions);
    ShowTab(*itemTabAchie, !isMissions);
    (isMissions ? formAchievement : formMission)->Close();
    (isMissions ? formMission : formAchievement)->Open();
}

void FormQuest::OnCheckShowAlert() {
    objAlertMission->SetActive(IsShowAlertMission());
    objAlertAchie->SetActive(IsShowAlertAchie());
    Menu().formMenu->OnCheckShowNotifyQuest();
}
