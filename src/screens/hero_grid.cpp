/*
 * `Show` keeps a button for each row and marks all of them stale; `Update` then dresses at most
 * twenty cells a step until no listed one is stale. Buttons and cells are reused from one list to
 * the next, so `places` never shrinks and may be longer than `rows`. A place's index is its index
 * in `rows`, and taps, selection and dressing all rely on that.
 */
#include "screens/hero_grid.h"

#include <algorithm>

#include "data/data_cache.h"
#include "engine/ui/scroll_list.h"
#include "screens/hero_cell.h"

REGISTER_COMPONENT(HeroGrid);
REGISTER_COMPONENT(HeroPlace);

namespace {
constexpr int kCellsPerStep = 20;
}

void HeroPlace::Bind(Binder& layout) {
    layout.Handler("OnClickSelected", [this] { onTapped(); });
}

void HeroGrid::Bind(Binder& layout) {
    list = GetComponent<ScrollList>();
    layout.Field("placeTemplate", placeTemplate);
    layout.Field("cellTemplate", cellTemplate);
    layout.Event("onPick", onPick);
}

void HeroGrid::Show(std::vector<int> heroRows) {
    rows = std::move(heroRows);
    while (places.size() < rows.size()) {
        auto& place = placeTemplate.Instantiate<HeroPlace>(&Object());
        // Captures the index, not the hero, so a reused button reports whichever hero the current
        // list has there.
        place.onTapped = [this, index = places.size()] {
            onPick.Raise({.number = rows.at(index), .text = {}});
        };
        places.push_back({.button = place.GetComponent<Widget>(), .cell = {}});
    }
    for (size_t i = 0; i < places.size(); ++i) places[i].button->SetActive(i < rows.size());
    list->ScrollToStart();
    Refresh();
}

void HeroGrid::ShowUnlockedFirst() {
    std::vector<int> all;
    // One pass for each state, so table order survives within both groups.
    for (const bool locked : {false, true}) {
        for (const HeroPtr& hero : DataCache::arrCharData) {
            if (IsLocked(hero->id) == locked) all.push_back(hero->id);
        }
    }
    Show(std::move(all));
}

void HeroGrid::Refresh() {
    for (Place& place : places) place.isStale = true;
    isDressed = false;
}

void HeroGrid::Select(int row) {
    selected = row;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A cell not made yet gets its mark in `Dress`, which compares with `selected`.
        if (places[i].cell) places[i].cell->SetSelected(rows[i] == row);
    }
}

void HeroGrid::ScrollTo(int row) {
    if (Widget* button = ButtonOf(row)) list->Reveal(*button);
}

Widget* HeroGrid::ButtonOf(int row) const {
    const int index = IndexOf(row);
    return index < 0 ? nullptr : places[index].button.Get();
}

void HeroGrid::Update() {
    if (isDressed) return;
    const int count = static_cast<int>(rows.size());
    // At the top of the list, or with the selected hero not listed, work starts from the first
    // row.
    const int centre = list->Offset() > 0 ? std::max(IndexOf(selected), 0) : 0;
    int budget = kCellsPerStep;
    for (int distance = 0; distance < count; ++distance) {
        for (const int index : {centre - distance, centre + distance}) {
            // At distance 0 both indexes are the same; the second is skipped because dressing has
            // cleared its stale mark.
            if (index < 0 || index >= count || !places[index].isStale) continue;
            Dress(index);
            // Leaves `isDressed` false, so the next step goes on: 50 fresh rows take 20, 20 and
            // 10.
            if (--budget == 0) return;
        }
    }
    isDressed = true;
}

void HeroGrid::Dress(int index) {
    Place& place = places[index];
    if (!place.cell) {
        place.cell = cellTemplate.Instantiate<HeroCell>(&place.button->Object());
        // Under any mark that the screen has laid on the button.
        place.cell->Object().SetSiblingIndex(0);
    }
    const int row = rows[index];
    place.cell->Show(*DataCache::arrCharData.at(row), IsLocked(row));
    place.cell->SetSelected(row == selected);
    place.isStale = false;
}

int HeroGrid::IndexOf(int row) const {
    const auto found = std::ranges::find(rows, row);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

bool HeroGrid::IsLocked(int row) const {
    const CharacterData& hero = *DataCache::arrCharData.at(row);
    return isLocked ? isLocked(hero) : !hero.isUnlock;
}
