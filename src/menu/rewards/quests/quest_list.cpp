/*
 * Builds the rows of a quest tab and redraws them on opening and after each claim. Refresh is
 * virtual, so a derived tab can add to it.
 */
#include "menu/rewards/quests/quest_list.h"

#include "engine/scene/binder.h"
#include "engine/ui/scroll_list.h"
#include "menu/rewards/quests/form_quest.h"
#include "menu/rewards/quests/view_quest.h"

REGISTER_COMPONENT(FormArchievement);

void QuestList::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("rowTemplate", rowTemplate);
    layout.Field("objParent", objParent);
}

void QuestList::Awake() {
    for (int index = 0; index < RowCount(); ++index) {
        auto& row = rowTemplate.Instantiate<ViewQuest>(&objParent->Object());
        row.onClaimed.Connect(*this, [this] { Refresh(); });
        rows.emplace_back(row);
    }
}

void QuestList::Open() {
    FormBase::Open();
    Refresh();
    // Follows Refresh, which moves rows with a waiting reward to the top, so that those are in
    // view.
    objParent->ScrollToStart();
}

void QuestList::Refresh() {
    // The index comes from rows, not from the order on the screen, so a row keeps its quest
    // however it has been moved.
    for (int index = 0; const auto& row : rows) row->Init(index++);
    // Needs a FormQuest above this tab in the scene.
    Object().GetComponentInParent<FormQuest>()->OnCheckShowAlert();
}
