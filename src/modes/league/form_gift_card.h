#pragma once

#include <vector>

#include "core/form_base.h"
#include "modes/league/gift_cards.h"

/// One place of the card pick: a prize face up, or a back that can be picked.
class ItemGiftCard : public Component {
public:
    /// Face up, and not to be picked.
    void Init(const GiftCard& card);
    /// Face down, and free to pick.
    void OnHide();
    /// Still face down, but now it costs a video.
    void OnShowVideo();
    void OnGifted(const GiftCard& card);
    bool IsTaken() const;

    Signal<> onPick, onWatchAds;

private:
    void Bind(Binder& layout) override;

    Ref<GameObject> imgNotOpen, objFace, objGiftCoin, objGiftPvp;
    Ref<GameObject> btnClick, objVideo, objDone, objImgSelected;
    Ref<Text> txtGift;
};

/// After a won league match: three prizes are shown, shuffled and laid face down. The first pick
/// is free, and each further one costs a video.
class FormGiftCard : public FormBase {
public:
    void Open() override;
    void Close() override;

private:
    void Bind(Binder& layout) override;
    void RenderItem();
    Sequence IEStartShowRd();
    void OnGetGift(int id);
    void OnClickWatchAds(int id);

    GiftCardDeck deck;
    /// The weights of the free pick.
    std::vector<float> arrPercentRd;
    /// The gems that the cards have paid.
    int coinPvpAdd = 0;

    std::vector<Ref<ItemGiftCard>> arrItemGiftCard;
    Ref<GameObject> effRandomCard, objTxtTitle, objTxtWantBonus, objBtnOk;
};
