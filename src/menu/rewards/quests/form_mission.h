#pragma once

#include <vector>

#include "menu/rewards/quests/quest_list.h"

class ItemMissionAll;

/// The daily quests, above a track of chests that open with the number of quests claimed today and
/// are taken in order.
class FormMission : public QuestList {
public:
    /// Puts the track's chests back, for a new day.
    static void ResetTrack();

    void Refresh() override;
    void OnClickGetGiftAll(int index);

private:
    void Bind(Binder& layout) override;
    int RowCount() const override { return Mission::Count(); }

    int countCompleted = 0;
    std::vector<Ref<ItemMissionAll>> lstMissionAll;
    Ref<Image> imgFillAll;
    Ref<Text> txtCountMission;
};
