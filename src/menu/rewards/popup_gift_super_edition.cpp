/*
 * Pays a fixed bundle when the box is opened and shows it in the cells. A saved flag makes this
 * happen once, across sessions too.
 */
#include "menu/rewards/popup_gift_super_edition.h"

#include <array>

#include "engine/scene/binder.h"
#include "menu/rewards/gift_cell.h"

REGISTER_COMPONENT(PopupGiftSuperEdition);

void PopupGiftSuperEdition::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("objPopupGift", objPopupGift);
    layout.Field("objBoxGift", objBoxGift);
    layout.Field("objBtnOpen", objBtnOpen);
    layout.Field("cells", cells);
    layout.Handler("OnClickShow", &PopupGiftSuperEdition::OnClickShow);
}

void PopupGiftSuperEdition::OnClickShow() {
    constexpr float kUnwrapSeconds = 0.2f;
    const std::array bundle{Gift::Coins(20000), Gift::Gems(50), Gift::Souls(SoulsID::Soul1, 5),
                            Gift::Souls(SoulsID::Soul2, 5)};
    // A later click ends here, before anything is granted or changed on the screen. The flag is
    // set ahead of the grants, so the bundle cannot be paid again by a second call.
    if (isGiftedSuperEdition) return;
    isGiftedSuperEdition = true;
    objBtnOpen->SetActive(false);
    objBoxGift->SetActive(false);
    // Cells are filled in bundle order, so the layout must supply at least four; at() throws on a
    // missing one.
    for (std::size_t i = 0; i < bundle.size(); ++i) {
        bundle[i].Add();
        cells.at(i)->Show(bundle[i]);
    }
    DelayedTask(kUnwrapSeconds, [this] { objPopupGift->SetActive(true); });
}
