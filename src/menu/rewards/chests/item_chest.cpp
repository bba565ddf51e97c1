/*
 * Decides whether a tap on a shop chest is free, costs keys or is refused, then draws the cards
 * and hands them to the opening popup. Both ways of opening check the level and the room first, so
 * no key is spent on a refused tap. Init redraws the lock and the key count, after a spend and
 * when the shop raises onInitChests, while ShowWait redraws the countdown on each Update.
 */
#include "menu/rewards/chests/item_chest.h"

#include <vector>

#include "core/text/tr.h"
#include "core/util/formats.h"
#include "data/player.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/cards/tutorial_use_card.h"
#include "menu/menu_manager.h"
#include "menu/rewards/chests/popup_buy_more_keys.h"
#include "menu/rewards/chests/popup_info_chest.h"
#include "menu/rewards/chests/popup_open_chest.h"
#include "screens/form_shop.h"
#include "screens/popup_title_notify.h"

REGISTER_COMPONENT(ItemChest);

std::string ItemChest::GetTextByChest(ChestType chestType) {
    return Tr(EnumName(chestType));
}

void ItemChest::Bind(Binder& layout) {
    layout.Value("ID", ID);
    layout.Field("imgChest", imgChest);
    layout.Field("objLock", objLock);
    layout.Field("objTimer", objTimer);
    layout.Field("txtTitleLock", txtTitleLock);
    layout.Field("txtCountKeys", txtCountKeys);
    layout.Field("txtTimer", txtTimer);
    layout.Field("txtInBtnOpenOne", txtInBtnOpenOne);
    layout.Field("btnOpenOne", btnOpenOne);
    layout.Handler("OnClickOpenOne", &ItemChest::OnClickOpenOne);
    layout.Handler("OnClickOpenTen", &ItemChest::OnClickOpenTen);
    layout.Handler("OnClickInfoChest", &ItemChest::OnClickInfoChest);
}

void ItemChest::Awake() {
    // The ID in the name keeps the countdowns of different chests apart. The timer must exist
    // before Init, which dereferences it.
    timerFreeUse.emplace("freeOpenchest_" + std::to_string(ID));
    Object().GetComponentInParent<FormShop>()->onInitChests.Connect(*this, [this] { Init(); });
    Init();
}

void ItemChest::Init() {
    // The level must exceed levelCanOpen: with 10 there, a LevelMax of 10 is still locked and 11
    // unlocks the chest.
    isLock = VariableSystem::LevelMax <= Row().levelCanOpen;
    objLock->SetActive(isLock);
    imgChest->grey = isLock;
    txtTitleLock->SetText(LockText());
    txtCountKeys->SetText("x" + std::to_string(GetKeys()));
    timerFreeUse->Init([this] { ShowWait(); });
    ShowWait();
}

void ItemChest::Update() {
    ShowWait();
}

void ItemChest::ShowWait() {
    const bool isHaveFree = timerFreeUse->IsTimeOver();
    objTimer->SetActive(!isHaveFree && !isLock);
    txtTimer->SetText(TimeSpanExtensions::ToHHMMSS(timerFreeUse->GetTimeLeft()));
    txtInBtnOpenOne->SetText(isHaveFree ? Tr(Key::Free) : "x1");
    // The lock outranks a free opening, so a locked chest stays violet even when its timer is
    // over.
    const Color face = isLock ? Colors::kViolet : isHaveFree ? Colors::kGold : Colors::kGreen;
    if (btnOpenOne->Main() != face) btnOpenOne->SetMain(face);
}

void ItemChest::OnClickOpenOne() {
    FormBase::PlaySoundClick();
    if (!MayOpen(1)) return;
    const auto& tutorial = Menu().formTutorialCards;
    const bool isTutorial = tutorial->isOpened;
    // A free opening that is ready is used up first, even in the tutorial, and restarts the
    // countdown. While the countdown runs, the tutorial's card costs nothing and any other card
    // costs one key. A failed spend ends the tap before a card is drawn.
    if (timerFreeUse->IsTimeOver()) {
        const float hours = static_cast<float>(Row().timeCd);
        timerFreeUse->Start(VariableSystem::TimeConvertToSeconds(hours, TimeType::hours),
                            [this] { ShowWait(); });
    } else if (!isTutorial && !TrySpendKeys(1)) {
        return;
    }
    if (isTutorial) tutorial->SetFade(false, false);
    Menu().formOpenChest->Init(*AddItem(isTutorial), Row());
}

void ItemChest::OnClickOpenTen() {
    constexpr int kCards = 10;
    FormBase::PlaySoundClick();
    // The order matters: keys are taken only once the level and the room for all ten cards are
    // confirmed.
    if (!MayOpen(kCards) || !TrySpendKeys(kCards)) return;
    std::vector<CardPtr> cards(kCards);
    for (CardPtr& card : cards) card = AddItem(false);
    Menu().formOpenChest->Init(cards, Row());
}

void ItemChest::OnClickInfoChest() {
    FormBase::PlaySoundClick();
    Menu().popupInfoChest->InitShow(Row());
}

int ItemChest::GetKeys() const {
    return VariableSystem::ChestKeys(Row().chestType);
}

std::string ItemChest::LockText() const {
    return Tr(Key::PassLevelOpenChest, "X", Row().levelCanOpen);
}

bool ItemChest::MayOpen(int cards) const {
    // With 50 slots and 41 cards held, ten more would make 51, so the tap is refused; with 40 held
    // they just fit.
    const bool isFull = VariableSystem::SlotIventory < std::ssize(VariableSystem::LstItem) + cards;
    if (!isLock && !isFull) return true;
    Menu().popupTitleNotify->Init(isLock ? LockText() : Tr(Key::TitleFullInventory));
    return false;
}

bool ItemChest::TrySpendKeys(int count) {
    if (GetKeys() < count) {
        Menu().popupMoreKeys->Init(Row());
        return false;
    }
    // A negative count spends. Init then redraws the key count.
    Player::AddOrSpendKeys(Row().chestType, -count);
    Init();
    return true;
}

CardPtr ItemChest::AddItem(bool isTutorial) const {
    CardPtr card = ItemProgress::Random(Row(), isTutorial);
    VariableSystem::AddItem(card);
    return card;
}
