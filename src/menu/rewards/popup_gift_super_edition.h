#pragma once

#include <vector>

#include "core/form_base.h"
#include "data/save/saved.h"

class GiftCell;

/// The special edition's gift box, which pays a fixed bundle once.
class PopupGiftSuperEdition : public FormBase {
public:
    static constexpr Saved<bool> isGiftedSuperEdition{"isGiftedSuperEdition"};

    void OnClickShow();

private:
    void Bind(Binder& layout) override;

    Ref<GameObject> objPopupGift;
    Ref<GameObject> objBoxGift;
    Ref<GameObject> objBtnOpen;
    std::vector<Ref<GiftCell>> cells;
};
