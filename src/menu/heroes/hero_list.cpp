#include "menu/heroes/hero_list.h"

#include "core/text/key.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/text.h"
#include "menu/heroes/page_tab.h"
#include "menu/menu_manager.h"
#include "screens/hero_grid.h"
#include "screens/popup_title_notify.h"

REGISTER_COMPONENT(HeroList);

using Heroes::Filter;
using Heroes::Sort;

void HeroList::Bind(Binder& layout) {
    layout.Field("grid", grid);
    layout.Field("lstItemTabs", lstItemTabs);
    layout.Field("dropdownList", dropdownList);
    layout.Event("onPick", onPick);
    layout.Handler("OnSelectTabs", &HeroList::OnSelectTabs);
    layout.Handler("OnChangeSort", &HeroList::OnChangeSort);
    layout.Handler("Select", &HeroList::Select);
}

void HeroList::Reset() {
    ApplyFilter(Filter::All);
    Select(grid->Rows().front());
}

void HeroList::Refresh() {
    grid->Refresh();
}

void HeroList::OnSelectTabs(Filter id) {
    if (id == idTabCurrent) return;
    FormBase::PlaySoundClick();
    if (Heroes::Filtered(id).empty()) {
        Menu().popupTitleNotify->Init(Key::TitleFullUnlockHero);
        return;
    }
    ApplyFilter(id);
    // Every other filter sorts by rank, so this is its top hero. All heroes come in table order,
    // and keep the hero that the last sort put at the top, if any.
    if (Heroes::itemHero) Select(*Heroes::itemHero);
}

void HeroList::ApplyFilter(Filter filter) {
    idTabCurrent = filter;
    ChooseTab(lstItemTabs, ToIndex(filter));
    for (int i = 0; i < std::ssize(lstItemTabs); ++i) {
        lstItemTabs[i]->Object().GetComponentInChildren<Text>()->SetColor(
            i == ToIndex(filter) ? Colors::kInk : kRestingTabLabel);
    }
    // Each filter brings its own order, which the sort choice then names.
    dropdownList->SetValueSilently(ToIndex(filter == Filter::All ? Sort::Default : Sort::ByRank));
    grid->Show(Heroes::Filtered(filter));
}

void HeroList::OnChangeSort(Sort sort) {
    grid->Show(Heroes::Sorted(grid->Rows(), sort));
}

void HeroList::Select(int row) {
    grid->Select(row);
    onPick.Raise({.number = row, .text = {}});
}
