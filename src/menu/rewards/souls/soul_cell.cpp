/*
 * Draws one tier of souls with its icon, name and count, or an empty slot, and remembers the tier
 * for whoever reads the tapped cell.
 */
#include "menu/rewards/souls/soul_cell.h"

#include "core/text/tr.h"
#include "data/rewards/shop_tables.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(SoulCell);

std::string SoulCell::Name(SoulsID tier) {
    return TrNumbered(Key::Soul, ToIndex(tier) + 1);
}

void SoulCell::Bind(Binder& layout) {
    layout.Value("plainName", plainName);
    layout.Field("objItem", objItem);
    layout.Field("objCount", objCount);
    layout.Field("objSelected", objSelected);
    layout.Field("imgItem", imgItem);
    layout.Field("txtNameSoul", txtNameSoul);
    layout.Field("txtCountItem", txtCountItem);
}

// Leaves the selection mark alone; OnHide is what clears it.
void SoulCell::OnShow(SoulsID tier, const std::string& count) {
    ID = tier;
    objItem->SetActive(true);
    imgItem->SetSprite(SoulIcon(tier));
    // Index 2 is numbered 3 either way, after the fixed word or in the translated name.
    txtNameSoul->SetText(plainName ? "Soul " + std::to_string(ToIndex(tier) + 1) : Name(tier));
    // A count of 0 arrives as text and so stays visible.
    objCount->SetActive(!count.empty());
    txtCountItem->SetText(count);
}

void SoulCell::OnHide() {
    ID = SoulsID::NOTHING;
    objItem->SetActive(false);
    OnShowSelected(false);
}

void SoulCell::OnShowSelected(bool isShow) {
    objSelected->SetActive(isShow);
}
