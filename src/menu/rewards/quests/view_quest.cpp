/*
 * Draws a quest or achievement row and pays its reward. The shared code works on a State that Read
 * gathers afresh from the table and the player's progress, so the two derived rows differ only in
 * where they read and where they mark completion. After a claim the row redraws itself and emits
 * onClaimed, on which the list refreshes all its rows and the badges.
 */
#include "menu/rewards/quests/view_quest.h"

#include <fmt/format.h>

#include "core/sound_controller.h"
#include "data/player.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/rewards/gift_cell.h"

REGISTER_COMPONENT(ViewMission);
REGISTER_COMPONENT(ViewArchievement);

namespace {

// A reward type without a case gives a default Gift; only a key reward uses keyType.
Gift GiftOf(const MissionReward& reward) {
    switch (reward.typeReward) {
    case TypeReward::Coins: return Gift::Coins(reward.reward);
    case TypeReward::CoinPvp: return Gift::Gems(reward.reward);
    case TypeReward::Key: return Gift::Keys(reward.keyType, reward.reward);
    default: return {};
    }
}

}  // namespace

void ViewQuest::Bind(Binder& layout) {
    layout.Field("gift", gift);
    layout.Field("txtMission", txtMission);
    layout.Field("txtProcess", txtProcess);
    layout.Field("imgProcess", imgProcess);
    layout.Field("btnGet", btnGet);
    layout.Field("imgMask", imgMask);
    layout.Field("imgDone", imgDone);
    layout.Field("objReady", objReady);
    layout.Handler("OnClickGet", &ViewQuest::OnClickGet);
}

void ViewQuest::Init(int index) {
    ID = index;
    Refresh();
}

void ViewQuest::Refresh() {
    const State quest = Read();
    // At 3 of 5 the bar is blue, the mask is on and the button grey. At 5 of 5 the bar turns green
    // and objReady comes on; once claimed, imgDone replaces the button. The text does not cap
    // progress, so 7 of 5 reads "7/5".
    const bool isReached = quest.progress >= quest.target;
    gift->Show(GiftOf(quest.reward));
    txtMission->SetText(quest.text);
    txtProcess->SetText(fmt::format("{}/{}", quest.progress, quest.target));
    imgProcess->SetFill(
        Ratio(static_cast<float>(quest.progress), static_cast<float>(quest.target)));
    imgProcess->SetMain(isReached ? Colors::kGreen : Colors::kBlue);
    imgMask->SetActive(!isReached);
    imgDone->SetActive(quest.isCompleted);
    btnGet->SetActive(!quest.isCompleted);
    btnGet->grey = !isReached;
    objReady->SetActive(quest.IsWaiting());
    // Each waiting row goes to the very top in turn, so of rows 1 and 3 both waiting, row 3 ends
    // up above row 1.
    if (quest.IsWaiting()) Object().SetSiblingIndex(0);
}

void ViewQuest::OnClickGet() {
    const State quest = Read();
    // The button stays active while grey, so a click on an unfinished quest has to be turned away
    // here, as does a repeat after the claim.
    if (!quest.IsWaiting()) return;
    GiftOf(quest.reward).Pay();
    // Has to precede both Refresh and the signal, since they read the completion back from Player.
    SetCompleted();
    SoundController::Instance()->PlaySound(MenuSound::kReward);
    Refresh();
    onClaimed.Emit();
}

ViewQuest::State ViewMission::Read() const {
    const MissionConfig& row = Mission::GetConfig(ID);
    return {Player::GetTextMission(ID), Player::GetMissionProgress(ID).ValProgress,
            row.valCondition, row.missionReward, Player::IsMissionCompleted(ID)};
}

void ViewMission::SetCompleted() const {
    Player::SetMissionCompleted(ID, true);
}

ViewQuest::State ViewArchievement::Read() const {
    const ArchievementConfig& row = Archievement::GetConfig(ID);
    return {Player::GetTextAchievement(ID), Player::GetAchievementProgress(ID).ValProgress,
            row.valCondition, row.archieReward, Player::IsAchievementCompleted(ID)};
}

void ViewArchievement::SetCompleted() const {
    Player::SetAchievementCompleted(ID, true);
}
