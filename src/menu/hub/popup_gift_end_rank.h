#pragma once

#include <string_view>

#include "core/form_base.h"

/// Shows coins and gems that the player has already received: at the end of a league season or,
/// under the campaign's own title, from a link.
class PopupGiftEndRank : public FormBase {
public:
    void Init(int coin, int coinPvp, std::string_view title = {});

private:
    void Bind(Binder& layout) override;

    Ref<Text> txtCoinAdd;
    Ref<Text> txtCoinPvpAdd;
    Ref<Text> txtTitle;
    bool isPopupGiftCampain = false;
};
