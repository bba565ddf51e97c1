/*
 * Builds and deals the prize cards of a league. The constructor draws every card's value up front;
 * Take then removes one card at a time, by the first-pick weights while the deck is whole and by
 * the cards' own percent when two are left. There must be as many weights as cards, since
 * IsUntouched compares the two counts.
 */
#include "modes/league/gift_cards.h"

#include <utility>

#include "core/random_by_weight.h"
#include "data/tables/resource_asset.h"
#include "engine/base/random.h"

BOOST_DESCRIBE_STRUCT(TypeGiftCard, (), (typeCardGift, arrRandom, percentOpen))
BOOST_DESCRIBE_STRUCT(RewardGiftCard, (), (leagueType, typeGiftCard))

namespace {
const Table<RewardGiftCard> kRewardByLeague{"league_gift_cards"};

constexpr float kLikelier = 70, kRarer = 30;
}  // namespace

const std::vector<RewardGiftCard>& RewardGiftCard::All() {
    return kRewardByLeague.Value();
}

GiftCardDeck::GiftCardDeck(LuagueType league, std::vector<float> firstPickWeights)
    : arrPercentRd(std::move(firstPickWeights)) {
    for (const TypeGiftCard& prize : kRewardByLeague->at(ToIndex(league)).typeGiftCard) {
        const int least = prize.arrRandom.at(0);
        const bool isCoin = prize.typeCardGift == TypeCardGiftBox::Coin;
        const int value = isCoin ? Random::Range(least, prize.arrRandom.at(1)) : least;
        arrGiftCard.push_back({prize.typeCardGift, value, prize.percentOpen});
    }
}

GiftCard GiftCardDeck::Take() {
    const int index = NextIndex();
    const GiftCard card = arrGiftCard.at(index);
    arrGiftCard.erase(arrGiftCard.begin() + index);
    return card;
}

int GiftCardDeck::NextIndex() const {
    if (IsUntouched()) return RandomByWeight::SpawnByWeight(arrPercentRd);
    if (arrGiftCard.size() < 2) return 0;
    // With percents 50 and 20, index 0 is drawn at 70 to 30; a tie favours index 0 too.
    return arrGiftCard[0].percent >= arrGiftCard[1].percent
               ? RandomByWeight::RandomTwoElement(kLikelier, kRarer)
               : RandomByWeight::RandomTwoElement(kRarer, kLikelier);
}
