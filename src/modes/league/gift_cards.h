#pragma once

#include <array>
#include <vector>

#include "data/enums.h"

/// One prize of a league's card pick.
struct TypeGiftCard {
    TypeCardGiftBox typeCardGift = TypeCardGiftBox::Coin;
    /// Coins are drawn from the first up to the second; gems are the first.
    std::vector<int> arrRandom;
    /// Of two cards left, the one with more of this is the likelier.
    float percentOpen = 0;
};

struct RewardGiftCard {
    LuagueType leagueType = LuagueType::Beginner;
    std::array<TypeGiftCard, 3> typeGiftCard;

    /// In `LuagueType` order.
    static const std::vector<RewardGiftCard>& All();
};

struct GiftCard {
    TypeCardGiftBox typeCard = TypeCardGiftBox::Coin;
    int value = 0;
    float percent = 0;
};

/// The three cards that follow a won match. Which one comes next is drawn by weight, whichever
/// back the player touches.
class GiftCardDeck {
public:
    GiftCardDeck() = default;
    /// `firstPickWeights` has a weight for each card.
    GiftCardDeck(LuagueType league, std::vector<float> firstPickWeights);

    /// Those not yet taken.
    const std::vector<GiftCard>& Cards() const { return arrGiftCard; }
    bool IsUntouched() const { return arrGiftCard.size() == arrPercentRd.size(); }
    /// Needs a card to be left.
    GiftCard Take();

private:
    int NextIndex() const;

    std::vector<GiftCard> arrGiftCard;
    std::vector<float> arrPercentRd;
};
