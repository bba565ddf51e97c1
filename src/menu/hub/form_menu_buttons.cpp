// Where each of the hub's buttons leads.
#include "menu/cards/tutorial_use_card.h"
#include "menu/heroes/form_hero.h"
#include "menu/heroes/form_tutorial_upgrade.h"
#include "menu/hub/form_menu.h"
#include "menu/hub/form_select_mode.h"
#include "menu/menu_manager.h"
#include "menu/profile/popup_change_infor_user.h"
#include "menu/rewards/login/form_daily_gift.h"
#include "menu/rewards/pass/form_battle_pass.h"
#include "menu/rewards/quests/form_quest.h"
#include "menu/rewards/souls/form_soul_manager.h"
#include "menu/rewards/videos/form_free_coin.h"
#include "menu/rewards/videos/form_watch_ads.h"
#include "menu/rewards/wheel/form_lucky_wheel.h"
#include "menu/settings/form_setting.h"
#include "modes/daily/popup_dailly_challenge.h"
#include "online/qx_push_more_games.h"
#include "screens/form_shop.h"

namespace {

constexpr float kHeroTutorialDelay = 0.5f;

// The tutorial check is put off by half a second, so it runs well after Open has returned and not
// as a part of it.
void OpenHeroes() {
    Menu().formTutorialUpgrade->HideHeroHint();
    Menu().formHero->Open();
    Menu().After(kHeroTutorialDelay, [] { Menu().formHero->CheckTutorial(); });
}

// The order matters: the cards tab is chosen on a screen that is already open, and the card
// tutorial moves on only when that tab is showing.
void OpenInventory() {
    Menu().formHero->Open();
    Menu().formHero->OnShowTab(FormHero::kTabCards);
    Menu().formTutorialCards->OnNextGuide();
}

// The tutorial's fade is changed before the shop opens, and its next step comes once the chest tab
// is up. Closing the shop moves the tutorial on again, through the FormShop::onClose connection in
// MenuManager::Start.
void OpenChests() {
    Menu().formTutorialCards->SetFade(false, false);
    Menu().formShop->Init(FormShop::kChestTab);
    Menu().formTutorialCards->OnNextGuide();
}

// Pairs a handler's name with its action. The action is a plain function pointer, so a lambda in
// the table cannot capture anything and has to find its screen through Menu() when the click
// comes.
struct HubButton {
    std::string_view handler;
    void (*action)();
};

// A button that does no more than open a screen needs only a row here. BindButtons adds the click
// sound, so an action must not play it as well.
constexpr HubButton kButtons[] = {
    {"OnClickPlay", [] { Menu().formSelectMode->Open(); }},
    {"OnClickHero", OpenHeroes},
    {"OnClickOpenInventory", OpenInventory},
    {"OnClickChest", OpenChests},
    {"OnClickOpenSoulManager", [] { Menu().formSoulManager->Open(); }},
    {"OnClickOpenMissions", [] { Menu().formQuest->Open(); }},
    {"OnClickDailyGift", [] { Menu().formDailyGift->Open(); }},
    {"OnClickLuckyWheel", [] { Menu().formLuckyWheel->Open(); }},
    {"OnClickBattlePass", [] { Menu().formBattlePass->Open(); }},
    {"OnClickOpenDailyChallenge", [] { Menu().popupDaillyChallenge->Open(); }},
    {"OnClickFreeCoin", [] { Menu().formFreeCoin->Open(); }},
    {"OnClickWatchAds", [] { Menu().formWatchAds->Open(); }},
    {"OnClickEditInforUser", [] { Menu().formPopupChangeInforUser->Open(); }},
    {"OnClickSetting", [] { Menu().formSetting->Open(); }},
};

}  // namespace

void FormMenu::BindButtons(Binder& layout) {
    for (const HubButton& button : kButtons) {
        // The pointer is captured by value, so the handler carries all that it needs once the loop
        // is over.
        layout.Handler(button.handler, [action = button.action] {
            PlaySoundClick();
            action();
        });
    }
    // These are the form's own methods, and each decides for itself about the click sound. The
    // last two names differ only in the case of one letter, and they are separate handlers:
    // OnClickMoregames opens the promoted game, OnClickMoreGames just clicks.
    layout.Handler("OnClickOpenShopOnTab", &FormMenu::OnClickOpenShopOnTab);
    layout.Handler("OnClickRaiboss2", &FormMenu::OnClickRaiboss2);
    layout.Handler("OnClickMoregames", &FormMenu::OnClickMoregames);
    layout.Handler("OnClickMoreGames", &FormMenu::OnClickMoreGames);
}

void FormMenu::OnClickOpenShopOnTab(int id) {
    PlaySoundClick();
    Menu().formShop->Init(id);
}

// Leads to the same popup as the "OnClickOpenDailyChallenge" row of the table.
void FormMenu::OnClickRaiboss2() {
    PlaySoundClick();
    Menu().popupDaillyChallenge->Open();
}

void FormMenu::OnClickMoregames() {
    QX_PushMoreGames::current->OnClickMoreGame();
}

// Hands over the image itself and not the Ref, so imgIconMoregames must be bound before this is
// called.
void FormMenu::RandomMoregames() {
    QX_PushMoreGames::current->RandomIconMoregame(*imgIconMoregames);
}
