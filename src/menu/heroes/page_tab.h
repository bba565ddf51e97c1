#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/ui/image.h"

/// The label of a tab at rest, on the screens whose tabs pick what a list shows.
inline constexpr Color kRestingTabLabel = Color::Bytes(186, 186, 186, 255);

/// Paints one of a row of tabs gold, and the others plain.
inline void ChooseTab(const std::vector<Ref<Image>>& tabs, int chosen) {
    constexpr Color kPlain = Color::Hex(0x4A3F9E);
    for (int i = 0; i < std::ssize(tabs); ++i)
        tabs[i]->SetMain(i == chosen ? Colors::kGold : kPlain);
}
