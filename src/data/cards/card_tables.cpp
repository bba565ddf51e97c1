/*
 * Serves the card and passive tables by row number, and rolls a row's own lines and passive by
 * weight. Most lookups in `ListItem` go through `GetItemConfig`, and the enum values of cards and
 * passives double as row numbers, so the order of the rows matters. `Item::Random` and
 * `Item::GetAttBySet` change the row they are called on and leave the shared tables alone.
 */
#include "data/cards/card_tables.h"

#include <algorithm>

#include "core/random_by_weight.h"
#include "core/text/tr.h"
#include "data/tables/resource_asset.h"
#include "engine/base/random.h"

// Only the fields named here are described; the rest of `Item`, such as `limitLine` and
// `isEquipped`, is state of a single row.
BOOST_DESCRIBE_STRUCT(Item, (),
                      (CardType, Name, SprItem, SprItemSmall, setType, tagCanUse, lstAttStars))
BOOST_DESCRIBE_STRUCT(PassiveSkillConfig, (),
                      (Type, PercentThreeStars, PercentFourStars, PercentFiveStars))

namespace {

/// One outcome of the old roll's passive draw.
struct PassiveDraw {
    float weight = 0;
    PassiveSkillType passive = PassiveSkillType::Angry;
};
BOOST_DESCRIBE_STRUCT(PassiveDraw, (), (weight, passive))

const Table<Item> kCards{"Game/DataItem"};
const Table<PassiveSkillConfig> kPassives{"Game/PassiveSkills"};
const Table<PassiveDraw> kPassiveDraw{"card_passive_draw"};

constexpr std::array kFrameColors{Color{1, 1, 1}, Color{0, 0.807f, 0.99f}, Color{0, 1, 0},
                                  Color::Bytes(255, 235, 4), Color{1, 0, 0}};

/// In `PassiveSkillType` order.
constexpr std::array kPassiveTexts{Key::InfoAngry, Key::InfoPerfectForm, Key::InfoComboOfGod,
                                   Key::InfoHurryUp, Key::InfoHakai};

}  // namespace

const std::vector<Item>& ListItem::All() {
    return kCards.Value();
}

const Item& ListItem::GetItemConfig(int index) {
    return kCards->at(index);
}

const std::vector<TagList>& ListItem::GetTagListUse(int index) {
    return GetItemConfig(index).tagCanUse;
}

const std::string& ListItem::GetIconBig(int index) {
    return GetItemConfig(index).SprItem;
}

const std::string& ListItem::GetIconSmall(int index) {
    return GetItemConfig(index).SprItemSmall;
}

std::vector<ItemAttributes> ListItem::GetListItemAtt(int index, StarType star) {
    const auto& byStar = GetItemConfig(index).lstAttStars;
    // As an unsigned number a negative star becomes huge, so the one comparison below turns away
    // both ends.
    const auto at = static_cast<std::size_t>(ToIndex(star));
    if (at >= byStar.size()) return {};
    return {byStar[at].begin(), byStar[at].end()};
}

std::vector<int> ListItem::CardsOfSet(SetType set) {
    std::vector<int> rows;
    for (const Item& card : All()) {
        // The card's type is returned as its row, and callers pass it on to `GetItemConfig`. The
        // table therefore has to list its cards in `CardType` order.
        if (card.setType == set) rows.push_back(ToIndex(card.CardType));
    }
    return rows;
}

void Item::GetLimitLine() {
    limitLine = ItemProgress::LinesByStar(StarType);
}

void Item::GetAttBySet() {
    const SetBonus bonus = DataExtenstions::GetAttBySet(setType, StarType::OneStar);
    // Adds to what is there, so a second call counts the bonus twice.
    dictAttBySet.ATK += bonus.ATK;
    dictAttBySet.HP += bonus.HP;
}

void Item::Use() {
    if (isEquipped) return;
    // Set before the signal goes out, so that listeners already see the row as worn.
    isEquipped = true;
    ListItem::onChangeInventory.Emit();
}

void Item::Random() {
    GetLimitLine();
    // Drops the lines of an earlier roll, so rolling again replaces them.
    lstAttributes.clear();
    const auto at = static_cast<std::size_t>(ToIndex(StarType));
    if (at < lstAttStars.size()) {
        const auto& offer = lstAttStars[at];
        std::vector<float> weights;
        // The weights keep the order of the offer, because the index that is drawn from them picks
        // the line in `offer`.
        for (std::size_t i = 0; i < std::min(offer.size(), ItemProgress::kDrawableLines); ++i) {
            weights.push_back(offer[i].percent);
        }
        for (int i = 0; i < limitLine; ++i) {
            // A copy, so that the rolled value does not end up in `lstAttStars`. As the weights
            // stay the same for each draw, a line can come up twice.
            ItemAttributes line = offer.at(RandomByWeight::Choose(weights));
            line.valIncrease = ::Random::Range(line.minValRandom, line.maxValRandom);
            lstAttributes.push_back(line);
        }
    }
    std::vector<float> weights;
    for (const PassiveDraw& outcome : kPassiveDraw.Value()) weights.push_back(outcome.weight);
    // The passive is drawn for every star, even when no lines are on offer.
    passiveSkillType = ToIndex(kPassiveDraw->at(RandomByWeight::Choose(weights)).passive);
}

Item ExtentionsItem::GetItemBase(const std::vector<Item>&, CardType, StarType) {
    return {};
}

const std::string& ExtentionsItem::GetSprItem(const Item& item, StarType) {
    return item.SprItem;
}

Color ExtentionsItem::GetColorByStars(StarType star) {
    const auto at = static_cast<std::size_t>(ToIndex(star));
    // A star beyond the five frames gets the all-zero colour instead of an exception.
    return at < kFrameColors.size() ? kFrameColors[at] : Color{0, 0, 0, 0};
}

float PassiveSkillConfig::Percent(StarType star) const {
    if (star == StarType::ThreeStars) return PercentThreeStars;
    // Every star other than three and four reads the five-star figure, so one beyond five is as
    // strong as five.
    return star == StarType::FourStars ? PercentFourStars : PercentFiveStars;
}

const PassiveSkillConfig& PassiveSkill::GetConfig(PassiveSkillType passive) {
    // The row is found by position alone and `Type` is not compared, so the table has to keep the
    // order of `PassiveSkillType`.
    return kPassives->at(ToIndex(passive));
}

std::string PassiveSkill::GetInfoPassive(PassiveSkillType passive, StarType star) {
    return Tr(kPassiveTexts.at(ToIndex(passive)), "Z", FloatText(GetConfig(passive).Percent(star)));
}
