#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/cards/item_progress.h"
#include "engine/base/color.h"
#include "engine/base/signal.h"

/// One row of the card table.
struct Item {
    ::CardType CardType = ::CardType::SpiritOfTheDragon;
    std::string Name = "SPIRIT OF THE DRAGON";
    std::string SprItem;       ///< the name of a picture
    std::string SprItemSmall;  ///< the same at the size of a cell
    SetType setType = SetType::DRAGON;
    std::vector<TagList> tagCanUse;
    std::array<std::array<ItemAttributes, 4>, 5> lstAttStars;  ///< the lines on offer, by star

    ::StarType StarType = ::StarType::OneStar;
    int limitLine = 0;
    std::vector<ItemAttributes> lstAttributes;
    SetBonus dictAttBySet;
    bool isEquipped = false;
    int passiveSkillType = 0;  ///< a `PassiveSkillType`

    /// Sets `limitLine` by the stars, as a rolled card has.
    void GetLimitLine();
    /// Adds the set's bonus at one star.
    void GetAttBySet();
    /// Marks the row worn, and tells the inventory the first time.
    void Use();
    /// Rolls the row itself the old way: as many lines as its stars give, each drawn by weight
    /// from the first four on offer with no regard to the ones before, and a passive out of the
    /// passive draw table.
    void Random();
};

/// The card table.
namespace ListItem {

/// Raised when the cards on hand change.
inline Signal<> onChangeInventory;

const std::vector<Item>& All();
const Item& GetItemConfig(int index);
const std::vector<TagList>& GetTagListUse(int index);
const std::string& GetIconBig(int index);
const std::string& GetIconSmall(int index);
/// The lines that a card of row `index` with `star` stars may draw; none for a star beyond five.
std::vector<ItemAttributes> GetListItemAtt(int index, StarType star);

/// The rows of the cards of one set.
std::vector<int> CardsOfSet(SetType set);

}  // namespace ListItem

namespace ExtentionsItem {

/// The colour of a card's frame.
Color GetColorByStars(StarType star);

/// A blank row, whatever is asked for.
Item GetItemBase(const std::vector<Item>& items, CardType cardType, StarType star);
const std::string& GetSprItem(const Item& item, StarType star);

}  // namespace ExtentionsItem

/// How strong a card's passive is.
struct PassiveSkillConfig {
    PassiveSkillType Type = PassiveSkillType::Angry;
    float PercentThreeStars = 0;
    float PercentFourStars = 0;
    float PercentFiveStars = 0;

    float Percent(StarType star) const;
};

namespace PassiveSkill {

const PassiveSkillConfig& GetConfig(PassiveSkillType passive);

/// The passive's description with its strength filled in.
std::string GetInfoPassive(PassiveSkillType passive, StarType star);

}  // namespace PassiveSkill
