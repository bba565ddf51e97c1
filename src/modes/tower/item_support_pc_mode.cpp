/*
 * Draws one run item, with its icon, name and strength colour, and remembers which item it is so
 * that the popups can read it back from the cell.
 */
#include "modes/tower/item_support_pc_mode.h"

#include <array>

#include "core/text/tr.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/tower/tower_run.h"

REGISTER_COMPONENT(ItemSupportPCMode);

namespace {
Color ColorOf(ItemPCMode item) {
    // The colour follows from the position in the enum: indices 0, 1 and 2 give green, blue and
    // purple, and index 3 is green again. An item inserted among the non-unique ones would shift
    // the colours of those after it.
    constexpr std::array kByStrength{Colors::kGreen, Colors::kBlue, Colors::kPurple};
    return TowerRun::IsUnique(item) ? Colors::kOrange
                                    : kByStrength[ToIndex(item) % kByStrength.size()];
}
}  // namespace

void ItemSupportPCMode::Bind(Binder& layout) {
    layout.Field("imgFace", imgFace);
    layout.Field("imgIcon", imgIcon);
    layout.Field("txtItem", txtItem);
    layout.OptionalField("txtDes", txtDes);
    layout.OptionalField("objSelected", objSelected);
}

void ItemSupportPCMode::Init(ItemPCMode value) {
    item = value;
    const ItemPCModeData& data = TowerRun::Describe(item);
    imgFace->SetMain(ColorOf(item));
    imgIcon->SetSprite(data.sprItem);
    txtItem->SetText(Tr(data.keyItem));
    if (txtDes) txtDes->SetText(Tr(data.keyDesItem));
    // Cells are filled again for later picks, so a mark left from the previous one is cleared
    // here.
    SetSelected(false);
}

void ItemSupportPCMode::SetSelected(bool selected) {
    if (objSelected) objSelected->SetActive(selected);
}
