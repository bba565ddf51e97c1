#pragma once

#include "core/form_base.h"

class ItemTab;

/// The quest screen: a tab of daily quests and one of achievements, each with a badge that is lit
/// while a reward waits there.
class FormQuest : public FormBase {
public:
    static bool IsShowAlertMission();
    static bool IsShowAlertAchie();

    void Open() override;
    /// 0 shows the daily quests, anything else the achievements.
    void OnSelectTabs(int id);
    /// Refreshes both badges, and the hub's.
    void OnCheckShowAlert();

private:
    void Bind(Binder& layout) override;

    Ref<FormBase> formMission;
    Ref<FormBase> formAchievement;
    Ref<ItemTab> itemTabMission;
    Ref<ItemTab> itemTabAchie;
    Ref<GameObject> objAlertMission;
    Ref<GameObject> objAlertAchie;
};
