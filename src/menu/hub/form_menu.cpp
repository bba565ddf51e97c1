/*
 * Draws the hub from the saved player and the edition of the game. Init and Open both end in
 * Refresh, which reads the saved values again, so calling Init is enough after that data has
 * changed. Start connects the profile popups' signals to a redraw of the player, and the quest
 * signal to the alert. It also draws once for a guest to stand in for the layout's figure.
 */
#include "menu/hub/form_menu.h"

#include "core/util/formats.h"
#include "core/util/random_tools.h"
#include "data/countries.h"
#include "data/data_cache.h"
#include "data/player.h"
#include "engine/anim/figure.h"
#include "engine/anim/portrait.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/profile/popup_change_infor_user.h"
#include "menu/profile/popup_select_avatar.h"
#include "menu/profile/popup_select_national.h"
#include "menu/rewards/quests/form_quest.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(FormMenu);

namespace {
/// Each takes the layout's figure's place on one visit in five.
constexpr int kGuestLooks[] = {5, 12};
constexpr int kVisitsPerGuest = 5;
}  // namespace

void FormMenu::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("txtName", txtName);
    layout.Field("imgAvt", imgAvt);
    layout.Field("imgFrameAvt", imgFrameAvt);
    layout.Field("imgNational", imgNational);
    layout.Field("objSuperInLogo", objSuperInLogo);
    layout.Field("objTitleSuper", objTitleSuper);
    layout.Field("skeletonAnim", skeletonAnim);
    layout.Field("objNotifyQuest", objNotifyQuest);
    layout.Field("objBtnDailyChallenge", objBtnDailyChallenge);
    layout.Field("objBtnDailyChallenge2", objBtnDailyChallenge2);
    layout.Field("objMoregames", objMoregames);
    layout.Field("imgIconMoregames", imgIconMoregames);
    BindButtons(layout);
}

void FormMenu::Start() {
    Player::onQuestReached.Connect(*this, [this] { OnStatusNotifyQuest(true); });
    for (Signal<>* changed : {&PopupChangeInforUser::onChangeName, &PopupSelectAvatar::onChangeAvt,
                              &PopupSelectNational::onChangeNational}) {
        changed->Connect(*this, [this] { GetInforUser(); });
    }
    objMoregames->SetActive(false);
    OnRandomHero();
}

void FormMenu::Init() {
    // Open refreshes by itself, so a hub that is already open needs only the refresh.
    if (isOpened) {
        Refresh();
    } else {
        Open();
    }
}

void FormMenu::Open() {
    FormBase::Open();
    Refresh();
}

void FormMenu::Refresh() {
    GetInforUser();
    OnCheckChangeAvtSuper();
}

void FormMenu::ResetItem() {
    // The emptied list is saved at once, so the loss of the cards is permanent.
    VariableSystem::LstItem.clear();
    VariableSystem::SaveItem();
}

void FormMenu::GetInforUser() {
    // A player without a name gets a random one, saved straight away so that the next visit shows
    // the same name.
    if (ObscuredPrefs::GetString(KeyData::keyNamePlayer).empty())
        ObscuredPrefs::SetString(KeyData::keyNamePlayer, Utils::GetRandomNameStick());
    txtName->SetText(ObscuredPrefs::GetString(KeyData::keyNamePlayer));

    const auto& heroes = DataCache::HeroTable();
    const int avatar = ObscuredPrefs::GetInt(KeyData::keyIdAvtSelected);
    // A saved row outside the hero table falls back to row 0. With 20 heroes, 19 is kept, while 20
    // or -1 gives 0. The table must hold at least one hero.
    imgAvt->SetLook(
        ToIndex(heroes[avatar >= 0 && avatar < std::ssize(heroes) ? avatar : 0].charId));
    imgNational->SetSprite(Countries::Flag(ObscuredPrefs::GetInt(KeyData::keyIDNational)));
}

void FormMenu::OnCheckChangeAvtSuper() {
    const bool isSuper = QX_Interface::current->IsSuperEdition;
    objSuperInLogo->SetActive(isSuper);
    objTitleSuper->SetActive(isSuper);
    imgFrameAvt->SetMain(isSuper ? Colors::kGold : Colors::kViolet);
}

void FormMenu::OnRandomHero() {
    // The number drawn is also the index of the guest: 0 gives look 5, 1 gives look 12, and
    // anything higher leaves the layout's figure and its clip alone.
    const int guest = Random::Range(0, kVisitsPerGuest);
    if (guest >= std::ssize(kGuestLooks)) return;
    skeletonAnim->SetLook(kGuestLooks[guest]);
    skeletonAnim->Play("victory");
}

void FormMenu::OnCheckShowNotifyQuest() {
    // One alert serves both checks, so it goes out only when both are false. The quest signal
    // connected in Start can only light it.
    OnStatusNotifyQuest(FormQuest::IsShowAlertMission() || FormQuest::IsShowAlertAchie());
}

void FormMenu::OnCheckShowDailyChangllenge() {
    objBtnDailyChallenge2->SetActive(false);
    // Only the value 1 shows the button. At 0, MenuManager::CheckDailyChallenge may still offer
    // the challenge through its popup.
    objBtnDailyChallenge->SetActive(VariableSystem::IsPlayedChallenge == 1);
}
