/*
 * Writes two amounts into a popup and opens it with the reward sound. It adds nothing to the
 * player's balance, so the caller must do the paying, as MenuManager::OnHandlerDeeplink does.
 */
#include "menu/hub/popup_gift_end_rank.h"

#include "core/sound_controller.h"
#include "core/text/tr.h"
#include "core/util/formats.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(PopupGiftEndRank);

namespace {
Key CampaignTitle(std::string_view campaign) {
    if (campaign == "campaign1") return Key::TitleCampaignWelcomeBack;
    if (campaign == "campaign2") return Key::TitleCampaignNotPlayNewEvent;
    // Any other name, an empty one included, gets the intro title.
    return Key::TitleCampaignIntroEvent;
}
}  // namespace

void PopupGiftEndRank::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Value("isPopupGiftCampain", isPopupGiftCampain);
    layout.Field("txtCoinAdd", txtCoinAdd);
    layout.Field("txtCoinPvpAdd", txtCoinPvpAdd);
    layout.Field("txtTitle", txtTitle);
}

void PopupGiftEndRank::Init(int coin, int coinPvp, std::string_view title) {
    txtCoinAdd->SetText("+" + Utils::formatStringWithDot(coin));
    txtCoinPvpAdd->SetText("+" + Utils::formatStringWithDot(coinPvp));
    // The flag comes from the layout. Without it `title` is ignored and txtTitle is left
    // untouched.
    if (isPopupGiftCampain) txtTitle->SetText(Tr(CampaignTitle(title)));
    SoundController::Instance()->PlaySound(MenuSound::kReward);
    Open();
}
