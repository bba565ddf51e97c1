/*
 * Creates new cards in three steps: a kind is drawn, then a star, and `Roll` fills in the card
 * from both. Outside the tutorial the set is drawn by weight before the card within it, so adding
 * a card to a set makes its neighbours rarer but not the set itself more common.
 */
#include "data/cards/item_progress.h"

#include <algorithm>
#include <array>

#include "core/util/random_tools.h"
#include "data/cards/card_tables.h"
#include "data/rewards/shop_tables.h"

namespace {

/// In `SetType` order.
constexpr std::array kSetWeights{15.f, 15.f, 15.f, 15.f, 15.f, 6.f, 5.f, 5.f, 5.f, 2.f, 2.f};
constexpr std::array kLinesByStar{1, 1, 2, 2, 3};
/// A star beyond the table has as many lines as the highest.
constexpr int kLinesBeyond = 3;
/// In `PassiveSkillType` order.
constexpr std::array kPassiveWeights{16.667f, 16.667f, 16.667f, 16.667f, 16.667f};
constexpr SetType kTutorialSet = SetType::MANGA;

const Item& DrawKind(bool isTutorial) {
    // The tutorial gives the first card of its set, and `at` throws if the set has none.
    if (isTutorial) return ListItem::GetItemConfig(ListItem::CardsOfSet(kTutorialSet).at(0));
    // The weights add up to 100, so each reads as a percentage. The drawn position is the set,
    // which needs at least one card for the next step.
    const auto set = static_cast<SetType>(RandomByWeight::Choose(kSetWeights));
    return ListItem::GetItemConfig(ShuffleListExtensions::RandomItem(ListItem::CardsOfSet(set)));
}

std::vector<ItemAttributes> RollLines(std::span<const ItemAttributes> offer, int count) {
    const auto candidates = offer.first(std::min(offer.size(), ItemProgress::kDrawableLines));
    std::vector<float> weights;
    // Weights and candidates share one order, so each weight belongs to the line at its position.
    for (const ItemAttributes& line : candidates) weights.push_back(line.percent);
    std::vector<ItemAttributes> lines =
        RandomTools::PickRandom(std::vector(candidates.begin(), candidates.end()), count, weights);
    for (ItemAttributes& line : lines) {
        // Values are rolled on the picked copies, which leaves the card table unchanged.
        line.valIncrease = Random::Range(line.minValRandom, line.maxValRandom);
    }
    return lines;
}

}  // namespace

namespace {

CardPtr Roll(const Item& kind, StarType star) {
    auto card = std::make_shared<ItemProgress>();
    card->ID = ToIndex(kind.CardType);
    card->CardType = kind.CardType;
    card->Name = kind.Name;
    card->SetType = kind.setType;
    card->tagCanUse = kind.tagCanUse;

    // The star has to be set before the set bonus and the number of lines are worked out from it.
    card->StarType = star;
    if (card->HasPassive()) {
        card->PassiveSkillType =
            static_cast<::PassiveSkillType>(RandomByWeight::Choose(kPassiveWeights));
    }
    card->dictAttBySet = DataExtenstions::GetAttBySet(card->SetType, card->StarType);
    card->GetLimitLine();
    card->lstAttributes =
        RollLines(ListItem::GetListItemAtt(card->ID, card->StarType), card->LimitLine);
    return card;
}

}  // namespace

CardPtr ItemProgress::Random(const DataChests& chest, bool isTutorial) {
    // Drawn in a statement of its own, so the kind comes before the star; as two arguments of
    // `Roll` their order would be unspecified.
    const Item& kind = DrawKind(isTutorial);
    // The drawn position in `arrPercentRd` picks the star in `cardStarsRd`, so the two lists have
    // to match entry by entry.
    return Roll(kind, chest.cardStarsRd.at(RandomByWeight::Choose(chest.arrPercentRd)));
}

CardPtr ItemProgress::Random() {
    const Item& kind = DrawKind(false);
    return Roll(kind, ShuffleListExtensions::RandomItem(EnumValues<::StarType>()));
}

void ItemProgress::GetLimitLine() {
    LimitLine = LinesByStar(StarType);
}

int ItemProgress::LinesByStar(::StarType star) {
    const auto at = static_cast<std::size_t>(ToIndex(star));
    // Position 2 gives 2 lines, and position 5, just past the table, gives 3.
    return at < kLinesByStar.size() ? kLinesByStar[at] : kLinesBeyond;
}
