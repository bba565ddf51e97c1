#pragma once

#include "core/widgets/item_tab.h"
#include "engine/base/color.h"

/// Gives a tab of a reward screen its chosen or its resting look.
inline void ShowTab(ItemTab& tab, bool isChosen) {
    if (isChosen) {
        tab.OnSelect(Colors::kGold, Colors::kInk);
    } else {
        tab.OnDeselect(Color::Hex(0x4A3F9E), Colors::kWhite);
    }
}
