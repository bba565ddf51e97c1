/*
 * Deals prizes from a deck and pays them out. Open builds the deck for the league's type,
 * RenderItem shows its cards in shuffled order, and IEStartShowRd hides them and lays the backs.
 * The cells only report clicks through their signals; FormGiftCard answers in OnGetGift, directly
 * for the free pick and through the video's callback for later ones. The deck decides what a pick
 * is worth, so the chosen cell only says where the prize appears. Gems are summed until Close
 * hands them to the result screen.
 */
#include "modes/league/form_gift_card.h"

#include "battle/fighter/fight.h"
#include "battle/sound_control_in_game.h"
#include "core/util/random_tools.h"
#include "data/variable_system.h"
#include "engine/scene/binder.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"
#include "modes/league/form_result_pvp.h"
#include "modes/league/league_rewards.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(ItemGiftCard);
REGISTER_COMPONENT(FormGiftCard);

void ItemGiftCard::Bind(Binder& layout) {
    layout.Field("imgNotOpen", imgNotOpen);
    layout.Field("objFace", objFace);
    layout.Field("objGiftCoin", objGiftCoin);
    layout.Field("objGiftPvp", objGiftPvp);
    layout.Field("btnClick", btnClick);
    layout.Field("objVideo", objVideo);
    layout.Field("objDone", objDone);
    layout.Field("objImgSelected", objImgSelected);
    layout.Field("txtGift", txtGift);
    layout.Handler("OnClickPick", [this] { onPick.Emit(); });
    layout.Handler("OnClickWatchAds", [this] { onWatchAds.Emit(); });
}

// Switches off all that belongs to the back or to a finished pick. OnGifted relies on this to
// remove the back and the video button before it marks the cell.
void ItemGiftCard::Init(const GiftCard& card) {
    objFace->SetActive(true);
    objGiftCoin->SetActive(card.typeCard == TypeCardGiftBox::Coin);
    objGiftPvp->SetActive(card.typeCard == TypeCardGiftBox::PvpCoin);
    txtGift->SetText(std::to_string(card.value));
    for (const auto& hidden : {imgNotOpen, btnClick, objVideo, objDone, objImgSelected}) {
        hidden->SetActive(false);
    }
}

void ItemGiftCard::OnHide() {
    objFace->SetActive(false);
    imgNotOpen->SetActive(true);
    btnClick->SetActive(true);
}

void ItemGiftCard::OnShowVideo() {
    btnClick->SetActive(false);
    objVideo->SetActive(true);
}

void ItemGiftCard::OnGifted(const GiftCard& card) {
    Init(card);
    objDone->SetActive(true);
    objImgSelected->SetActive(true);
}

// The done mark doubles as the state: OnGifted switches it on, and Init switches it off.
bool ItemGiftCard::IsTaken() const {
    return objDone->ActiveSelf();
}

void FormGiftCard::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Value("arrPercentRd", arrPercentRd);
    layout.Field("arrItemGiftCard", arrItemGiftCard);
    layout.Field("effRandomCard", effRandomCard);
    layout.Field("objTxtTitle", objTxtTitle);
    layout.Field("objTxtWantBonus", objTxtWantBonus);
    layout.Field("objBtnOk", objBtnOk);
    // Three cells with only two weights, for example, are reported here, before any deck is built
    // from them.
    if (arrPercentRd.size() != arrItemGiftCard.size()) layout.Fail("each card needs a weight");
    for (int id = 0; id < std::ssize(arrItemGiftCard); ++id) {
        // The id is captured by value, as the loop's variable is gone by the time a card is
        // clicked.
        arrItemGiftCard[id]->onPick.Connect(*this, [this, id] { OnGetGift(id); });
        arrItemGiftCard[id]->onWatchAds.Connect(*this, [this, id] { OnClickWatchAds(id); });
    }
}

void FormGiftCard::Open() {
    objTxtTitle->SetActive(false);
    deck = GiftCardDeck(VariableSystem::leagueMatch.luagueType, arrPercentRd);
    FormBase::Open();
    RenderItem();
    StartSequence(IEStartShowRd());
}

void FormGiftCard::Close() {
    if (coinPvpAdd > 0) Fight().formResultPvp->OnSetTextPvpCoin(coinPvpAdd);
    FormBase::Close();
}

void FormGiftCard::RenderItem() {
    // The shuffle works on a copy, so the deck keeps its own order.
    std::vector<GiftCard> shown = deck.Cards();
    Utils::Randomize(shown);
    for (std::size_t i = 0; i < shown.size(); ++i) arrItemGiftCard.at(i)->Init(shown[i]);
}

Sequence FormGiftCard::IEStartShowRd() {
    for (const auto& cell : arrItemGiftCard) {
        cell->Object().localScale = {};
        Tween::Scale(cell->Object(), 1, 0.8f).SetEase(Ease::OutBack);
    }
    // The cells take 0.8 s to grow, which leaves 1.7 s to read the prizes.
    co_await Seconds{2.5f};

    objTxtWantBonus->SetActive(false);
    for (const auto& cell : arrItemGiftCard) cell->Object().localScale = {};
    effRandomCard->SetActive(true);
    SoundControlInGame::Instance()->PlaySoundUI(SoundControlInGame::kCardShuffle);
    co_await Seconds{3.5f};

    // The backs are laid while the shuffle still hides the cells.
    for (const auto& cell : arrItemGiftCard) cell->OnHide();
    co_await Seconds{1};

    objTxtTitle->SetActive(true);
    // The backs come into view 7 s after the start: 2.5 for the prizes, 3.5 for the shuffle and 1
    // more under its cover.
    for (const auto& cell : arrItemGiftCard) cell->Object().localScale = {1, 1};
    effRandomCard->SetActive(false);
}

void FormGiftCard::OnGetGift(int id) {
    if (arrItemGiftCard[id]->IsTaken()) return;
    // The free pick is sounded; the picks that a video pays for are not.
    const bool isFirstPick = deck.IsUntouched();
    if (isFirstPick) {
        PlaySoundClick();
        // Each cell is switched, the picked one included; OnGifted further down clears that one's
        // video button again. In the reverse order the cell just paid would ask for a video.
        for (const auto& cell : arrItemGiftCard) cell->OnShowVideo();
        objTxtTitle->SetActive(false);
        objBtnOk->SetActive(true);
    }
    const GiftCard card = deck.Take();
    if (card.typeCard == TypeCardGiftBox::Coin) {
        VariableSystem::AddCoins(card.value);
    } else {
        coinPvpAdd += LeagueRewards::PayGems(card.value);
    }
    arrItemGiftCard[id]->OnGifted(card);
    if (isFirstPick) SoundControlInGame::Instance()->PlaySoundUI(SoundControlInGame::kCardReveal);
}

void FormGiftCard::OnClickWatchAds(int id) {
    PlaySoundClick();
    // The id waits in the callback, and OnGetGift pays as before; the free pick has already been
    // taken from the deck, so the first-pick steps do not repeat.
    QX_Interface::current->ShowRewardAds(
        *this, [this, id] { OnGetGift(id); }, "rewardads_cardendpvp", VariableSystem::LevelMax);
}
