/*
 * Writes the amount, picks a picture where one is wanted, and opens; the overridden `Open` starts
 * the timer that closes the pop-up after two seconds.
 */
#include "screens/popup_get_coin.h"

#include "core/util/formats.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/popup_get_coin_pvp.h"

REGISTER_COMPONENT(PopupGetCoin);
REGISTER_COMPONENT(PopupGetCoinPvp);

namespace {
constexpr float kShownSeconds = 2;
}

void PopupGetCoin::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Value("isForSouls", isForSouls);
    layout.Field("txtCoin", txtCoin);
    layout.Field("imgItems", imgItems);
}

void PopupGetCoin::Init(int coin, int id) {
    txtCoin->SetText("+" + Utils::formatStringWithDot(coin));
    // Tiers count from 0 but the pictures from 1: id 0 gives `icons/soul_1`. Without the flag the
    // picture is left alone.
    if (isForSouls) imgItems->SetSprite("icons/soul_" + std::to_string(id + 1));
    Open();
}

void PopupGetCoin::Init(std::string_view sprItem, int valAdd) {
    txtCoin->SetText("x" + Utils::formatStringWithDot(valAdd));
    imgItems->SetSprite(sprItem);
    Open();
}

void PopupGetCoin::Open() {
    FormBase::Open();
    After(kShownSeconds, [this] { Close(); });
}
