/*
 * Fills the offer from the current promotion and coin setting, then opens. A tap on download pays
 * the coins, shows them on the receipt handed to `Offer`, and closes the form.
 */
#include "screens/form_push.h"

#include <utility>

#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/qx_interface.h"
#include "online/qx_push_more_games.h"
#include "screens/popup_get_coin.h"

REGISTER_COMPONENT(FormPush);

void FormPush::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtPush", txtPush);
    layout.Field("txtCoin", txtCoin);
    layout.Field("imgPush", imgPush);
    layout.Handler("OnClickDownload", &FormPush::OnClickDownload);
}

void FormPush::Offer(Ref<PopupGetCoin> receipt) {
    popupGetGift = std::move(receipt);
    txtPush->SetText(QX_PushMoreGames::current->nameGame);
    QX_PushMoreGames::current->CreateIconPush(*imgPush);
    txtCoin->SetText("+" + std::to_string(QX_Interface::current->coinAddPush));
    Open();
}

void FormPush::OnClickDownload() {
    // Read once, so that the amount added to the balance is the amount on the receipt.
    const int coins = QX_Interface::current->coinAddPush;
    QX_PushMoreGames::current->OnDownloadedGame();
    VariableSystem::AddCoins(coins);
    popupGetGift->Init(coins);
    QX_Interface::current->OnOpenGamePush();
    Close();
}
