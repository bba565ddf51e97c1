/*
 * Plays the opening of a chest as one timed sequence. Either Init fills the card widgets and sets
 * isOpenTen, then Begin sets the chest's pictures and calls Open. Open puts the parts back to
 * their starting state before it starts IEShowChest, which reads isOpenTen to choose what appears
 * and how long to wait.
 */
#include "menu/rewards/chests/popup_open_chest.h"

#include <algorithm>

#include "core/sound_controller.h"
#include "core/text/tr.h"
#include "data/cards/card_tables.h"
#include "data/rewards/shop_tables.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "menu/cards/item_card.h"
#include "menu/cards/tutorial_use_card.h"
#include "menu/menu_manager.h"

REGISTER_COMPONENT(PopupOpenChest);

namespace {

constexpr float kHushedVolume = 0.2f;
constexpr float kRattleSeconds = 2;
constexpr float kFirstDimming = 0.7f;
// From 0.7 to 1 takes about ten steps of 0.03, so the dimming lasts roughly a second.
constexpr float kDimmingStep = 0.03f;
constexpr float kDimmingInterval = 0.1f;
constexpr float kBurstSeconds = 0.5f;
constexpr float kOneCardSeconds = 1.5f;
constexpr float kTenCardsSeconds = 2;

}  // namespace

void PopupOpenChest::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("imgBgBlack", imgBgBlack);
    layout.Field("imgChest", imgChest);
    layout.Field("imgLid", imgLid);
    layout.Field("imgBody", imgBody);
    layout.Field("objLight", objLight);
    layout.Field("objEffNova", objEffNova);
    layout.Field("objEffOpen", objEffOpen);
    layout.Field("objChestOpen", objChestOpen);
    layout.Field("objEffOpened", objEffOpened);
    layout.Field("animCardShow", animCardShow);
    layout.Field("objTenCard", objTenCard);
    layout.Field("objTapToContinue", objTapToContinue);
    layout.Field("itemCard", itemCard);
    layout.Field("arrItemCardTen", arrItemCardTen);
}

void PopupOpenChest::Init(const ItemProgress& itemProgress, const DataChests& dataChests) {
    isOpenTen = false;
    itemCard->Init(itemProgress);
    itemCard->SetSetLine(
        fmt::format("{}: {}", Tr(Key::Set), ItemCard::SetName(itemProgress.SetType)));
    Begin(dataChests);
}

void PopupOpenChest::Init(const std::vector<CardPtr>& lstItem, const DataChests& dataChests) {
    isOpenTen = true;
    for (std::size_t i = 0; i < lstItem.size(); ++i) {
        // Close switches all cells off, so only as many are shown as there are cards. More cards
        // than cells would make at() throw.
        arrItemCardTen.at(i)->SetActive(true);
        arrItemCardTen.at(i)->Init(*lstItem[i]);
    }
    Begin(dataChests);
}

void PopupOpenChest::Begin(const DataChests& dataChests) {
    imgChest->SetSprite(dataChests.sprChest);
    // The lid and body pictures are found by suffix: a sprChest of "chest" needs "chest_lid" and
    // "chest_body" beside it.
    imgLid->SetSprite(dataChests.sprChest + "_lid");
    imgBody->SetSprite(dataChests.sprChest + "_body");
    Open();
}

void PopupOpenChest::Open() {
    // An earlier show leaves its last parts active, so they are hidden before the popup appears
    // again.
    for (const auto& part :
         {objEffOpen, objChestOpen, objEffOpened, animCardShow, objTenCard, objTapToContinue}) {
        part->SetActive(false);
    }
    objLight->SetActive(false);
    imgChest->SetActive(true);
    objEffNova->SetActive(true);
    FormBase::Open();
    // A sequence left from an earlier show would go on switching the same parts, so it is stopped
    // before the new one starts.
    StopAllSequences();
    StartSequence(IEShowChest());
}

void PopupOpenChest::Close() {
    for (const auto& cell : arrItemCardTen) cell->SetActive(false);
    Menu().formTutorialCards->OnNextGuide();
    FormBase::Close();
}

Sequence PopupOpenChest::IEShowChest() {
    const Ref<SoundController> sound = SoundController::Instance();
    sound->ChangeVolumeMusic(kHushedVolume, false);
    // The button's click is still sounding, and would make the channel drop this.
    sound->PlaySoundWhilePlaying(MenuSound::kChest);
    imgBgBlack->color.a = kFirstDimming;
    co_await Seconds{kRattleSeconds};

    while (imgBgBlack->color.a < 1) {
        // The cap at 1 keeps the alpha in range and ends the loop on the step that reaches it.
        imgBgBlack->color.a = std::min(1.f, imgBgBlack->color.a + kDimmingStep);
        co_await Seconds{kDimmingInterval};
    }
    sound->StopSound();
    imgChest->SetActive(false);
    objChestOpen->SetActive(true);
    objEffOpen->SetActive(true);
    co_await Seconds{kBurstSeconds};

    objEffNova->SetActive(false);
    objChestOpen->SetActive(false);
    objLight->SetActive(true);
    (isOpenTen ? objTenCard : animCardShow)->SetActive(true);
    // Ten cards get an extra wait before the opened effect. Counting the rattle, the dimming and
    // the burst, the prompt comes after about 5 seconds for one card and 7.5 for ten.
    if (isOpenTen) co_await Seconds{kTenCardsSeconds};
    objEffOpened->SetActive(true);
    co_await Seconds{isOpenTen ? kTenCardsSeconds : kOneCardSeconds};

    objTapToContinue->SetActive(true);
    sound->ChangeVolumeMusic(SoundController::kRestingVolume, true);
}
