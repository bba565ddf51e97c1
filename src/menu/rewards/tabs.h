#pragma once

#include "core/widgets/item_tab.h"
#include "engine/base/color.h"
#include "menu/heroes/page_tab.h"

/// Gives a tab of a reward screen its chosen or its resting look.
inline void ShowTab(ItemTab& tab, bool isChosen, Color restingLabel = Colors::kWhite) {
    if (isChosen) {
        tab.OnSelect(Colors::kGold, Colors::kInk);
    } else {
        tab.OnDeselect(Color::Hex(0x4A3F9E), restingLabel);
    }
}
