#pragma once

#include <string_view>

#include "core/form_base.h"

/// Shows an amount that the player has already received, then closes itself.
class PopupGetCoin : public FormBase {
public:
    /// "+1.500". The soul pop-up shows the soul of tier `id`, from 0.
    void Init(int coin, int id = 0);
    /// "x10", with that picture.
    void Init(std::string_view sprItem, int valAdd);
    void Open() override;

private:
    void Bind(Binder& layout) override;

    Ref<Text> txtCoin;
    Ref<Image> imgItems;
    bool isForSouls = false;
};
