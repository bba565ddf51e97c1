#pragma once

#include "core/form_base.h"

class PopupGetCoin;

/// Offers coins for a visit to the page of the game that the remote configuration promotes.
class FormPush : public FormBase {
public:
    /// Opens it. `receipt` will show the coins.
    void Offer(Ref<PopupGetCoin> receipt);

private:
    void Bind(Binder& layout) override;
    void OnClickDownload();

    Ref<Text> txtPush, txtCoin;
    Ref<Image> imgPush;
    Ref<PopupGetCoin> popupGetGift;
};
