#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/rewards/quests.h"
#include "engine/scene/blueprint.h"

class ScrollList;
class ViewQuest;

/// A tab of the quest screen: one row for each row of a table, built when it is first shown.
class QuestList : public FormBase {
public:
    void Open() override;
    virtual void Refresh();

protected:
    void Bind(Binder& layout) override;
    virtual int RowCount() const = 0;

    /// In table order, whatever their order on the screen.
    std::vector<Ref<ViewQuest>> rows;

private:
    void Awake() override;

    Blueprint rowTemplate;
    Ref<ScrollList> objParent;
};

class FormArchievement : public QuestList {
    int RowCount() const override { return Archievement::Count(); }
};
