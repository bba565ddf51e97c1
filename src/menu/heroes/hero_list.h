#pragma once

#include <vector>

#include "data/heroes/heroes.h"
#include "engine/scene/binder.h"

class DropDown;
class HeroGrid;
class Image;

/// The hero screen's list, with its filter tabs and its sort choice. `onPick` is told the row of
/// the hero that becomes selected.
class HeroList : public Component {
public:
    /// Back to all heroes in table order, with the first selected.
    void Reset();
    /// Whether another tab than all heroes is current.
    bool IsFiltered() const { return idTabCurrent != Heroes::Filter::All; }
    /// Shows the heroes' records again; none leaves the list or changes its place.
    void Refresh();

private:
    void Bind(Binder& layout) override;
    void OnSelectTabs(Heroes::Filter id);
    /// Shows the heroes of the filter in its order, and selects none.
    void ApplyFilter(Heroes::Filter filter);
    void OnChangeSort(Heroes::Sort sort);
    void Select(int row);

    Heroes::Filter idTabCurrent = Heroes::Filter::All;
    Ref<HeroGrid> grid;
    std::vector<Ref<Image>> lstItemTabs;
    Ref<DropDown> dropdownList;
    LayoutEvent onPick;
};
