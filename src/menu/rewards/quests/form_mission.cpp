/*
 * Adds the chest track to the list of daily quests. Refresh counts the claimed quests, fills the
 * bar and sets each chest's state from that count and the saved list of taken chests. Taking a
 * chest extends the saved list, pays its keys and refreshes again. Claiming a quest row also ends
 * in this Refresh, since the base list calls it virtually.
 */
#include "menu/rewards/quests/form_mission.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/sound_controller.h"
#include "data/save/custom_player_prefs.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/rewards/gift.h"
#include "menu/rewards/quests/item_mission_all.h"
#include "menu/rewards/quests/view_quest.h"

REGISTER_COMPONENT(FormMission);

namespace {

/// A list with one flag for each chest taken today.
constexpr std::string_view kClaimsKey = "LstGiftedAllMission";

// Only the length of the list counts, not its values. It is also the index of the next chest to
// take; nothing saved means 0.
int ChestsTaken() {
    const auto claims = CustomPlayerPrefs::GetObjectValue<std::vector<bool>>(kClaimsKey);
    return claims ? static_cast<int>(claims->size()) : 0;
}

// Used for both the bar and the chests' places, so they line up: with 8 quests, a chest that needs
// 4 stands at 0.5, just where the bar ends once 4 are claimed.
float ShareOfQuests(int count) {
    return Ratio(static_cast<float>(count), static_cast<float>(Mission::Count()));
}

}  // namespace

void FormMission::ResetTrack() {
    CustomPlayerPrefs::SetObjectValue(kClaimsKey, std::vector<bool>());
}

void FormMission::Bind(Binder& layout) {
    QuestList::Bind(layout);
    layout.Field("lstMissionAll", lstMissionAll);
    layout.Field("imgFillAll", imgFillAll);
    layout.Field("txtCountMission", txtCountMission);
    layout.Handler("OnClickGetGiftAll", &FormMission::OnClickGetGiftAll);
}

void FormMission::Refresh() {
    // Comes first because it gives each row its table index, which IsCompleted reads.
    QuestList::Refresh();
    countCompleted = static_cast<int>(
        std::ranges::count_if(rows, [](const auto& row) { return row->IsCompleted(); }));
    imgFillAll->SetFill(ShareOfQuests(countCompleted));
    txtCountMission->SetText(fmt::format("{}/{}", countCompleted, Mission::Count()));

    const int taken = ChestsTaken();
    for (int index = 0; const MissionAllData& step : Mission::Track()) {
        ItemMissionAll& chest = *lstMissionAll.at(index);
        chest.Init(step, ShareOfQuests(step.valCondition));
        // The increment sits in the test, so the lookup above must use index before it. With needs
        // of 2, 4 and 6, one chest taken and 4 quests claimed, the chests come out as taken, ready
        // and locked.
        if (index++ < taken) {
            chest.OnGifted();
        } else if (countCompleted >= step.valCondition) {
            chest.OnOpen();
        } else {
            chest.OnLock();
        }
    }
}

void FormMission::OnClickGetGiftAll(int index) {
    const MissionAllData& step = Mission::Track().at(index);
    // The second test refuses both a chest already taken and one ahead of its turn.
    if (countCompleted < step.valCondition || index != ChestsTaken()) return;
    // Writes the whole list anew: taking chest 2 stores three flags, so the next allowed index is
    // 3.
    CustomPlayerPrefs::SetObjectValue(kClaimsKey, std::vector<bool>(index + 1, true));
    Gift::Keys(step.keyType, step.valGift).Pay();
    Refresh();
    SoundController::Instance()->PlaySound(MenuSound::kReward);
}
