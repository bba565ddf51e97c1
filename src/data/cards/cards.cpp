/*
 * Keeps the owned cards in step with the save and works out what a hero gains from wearing them.
 * `Load` fills `LstItem`, drops cards without a row in the card table and then corrects the rest;
 * changes to wearing are followed by `Save`. `WornBy` is the base for both counting slots and
 * summing lines, while the set bonus comes from `DataExtenstions`.
 */
#include "data/cards/cards.h"

#include <algorithm>

#include "data/cards/card_tables.h"
#include "data/player.h"
#include "data/save/custom_player_prefs.h"
#include "data/variable_system.h"

BOOST_DESCRIBE_STRUCT(SetBonus, (), (ATK, HP))
BOOST_DESCRIBE_STRUCT(ItemProgress, (),
                      (ID, Name, IsEquipped, IDHeroUse, CardType, StarType, SetType, LimitLine,
                       tagCanUse, lstAttributes, dictAttBySet, PassiveSkillType))

namespace Cards {
namespace {

using VariableSystem::LstItem;

constexpr std::string_view kKey = "PlayerItems";

bool IsUnknownKind(const CardPtr& card) {
    // An ID is a row of the card table, so it has to lie between 0 and the number of rows less
    // one.
    return card->ID < 0 || card->ID >= std::ssize(ListItem::All());
}

/// Whatever the save says, a card's lines and set bonus are no better than the table allows.
void Mend(ItemProgress& card) {
    card.dictAttBySet = DataExtenstions::GetAttBySet(card.SetType, card.StarType);
    for (ItemAttributes& line : card.lstAttributes) {
        // The limit is the highest maximum for this kind of line at any star, not just the card's
        // own. With maxima of 8 and 12 a saved 50 becomes 12, and a kind that the card never
        // offers becomes 0.
        float best = 0;
        for (const auto& offers : ListItem::GetItemConfig(card.ID).lstAttStars) {
            for (const ItemAttributes& offer : offers) {
                if (offer.attType == line.attType) best = std::max(best, offer.maxValRandom);
            }
        }
        line.valIncrease = std::clamp(line.valIncrease, 0.f, best);
    }
}

}  // namespace

void Load() {
    using List = std::vector<CardPtr>;
    LstItem = CustomPlayerPrefs::GetObjectValue<List>(kKey).value_or(List{});
    // Has to come before `Mend`, which looks up the row of each card by its ID.
    if (std::erase_if(LstItem, IsUnknownKind) > 0) Log::Warning("A saved card is of no known kind");
    for (const CardPtr& card : LstItem) Mend(*card);
    // Writes only where nothing was stored. A list that is present but unreadable has text and is
    // left alone, and dropped or corrected cards reach the save with the next `Save`.
    if (CustomPlayerPrefs::GetString(kKey).empty()) Save();
}

void Save() {
    CustomPlayerPrefs::SetObjectValue(kKey, LstItem);
}

std::vector<CardPtr> ReadList(std::string_view key) {
    return CustomPlayerPrefs::GetObjectValue<std::vector<CardPtr>>(key).value_or(
        std::vector<CardPtr>{});
}

void WriteList(std::string_view key, const std::vector<CardPtr>& cards) {
    CustomPlayerPrefs::SetObjectValue(key, cards);
}

bool HasRoomFor(int count) {
    // A full inventory is allowed: with 18 cards and 20 slots, 2 more fit and 3 do not.
    return std::ssize(LstItem) + count <= VariableSystem::SlotIventory.Get();
}

std::vector<CardPtr> WornBy(const CharacterData& hero) {
    std::vector<CardPtr> worn;
    for (const CardPtr& card : LstItem) {
        // Both tests are needed, because `Unequip` leaves the hero's ID on the card.
        if (card->IsEquipped && card->IDHeroUse == hero.charId) worn.push_back(card);
    }
    return worn;
}

bool HasFreeSlot(const CharacterData& hero) {
    return std::ssize(WornBy(hero)) < hero.slotEquip;
}

bool Equip(ItemProgress& card, const CharacterData& hero) {
    // A card the hero already wears takes up a slot too, so equipping it again fails when the
    // slots are full.
    if (!HasFreeSlot(hero)) return false;
    card.IsEquipped = true;
    card.IDHeroUse = hero.charId;
    Save();
    return true;
}

void Unequip(ItemProgress& card) {
    card.IsEquipped = false;
    Save();
}

int Sell(const CardPtr& card) {
    // Compares pointers, so a copy with the same contents does not count as owned.
    if (std::ranges::find(LstItem, card) == LstItem.end()) return 0;
    // The price is read before the removal, as `card` may refer to an element of the very list
    // that changes.
    const int coins = Player::GetCoinsBoughtItem(card->StarType);
    VariableSystem::RemoveItem(card);
    VariableSystem::AddCoins(coins);
    return coins;
}

Lines LinesOf(const CharacterData& hero) {
    Lines sums;
    for (const CardPtr& card : WornBy(hero)) {
        for (const ItemAttributes& line : card->lstAttributes) {
            switch (line.attType) {
            case AttributeType::Speed: sums.speed += line.valIncrease; break;
            case AttributeType::Hp: sums.hp += line.valIncrease; break;
            case AttributeType::Atk: sums.atk += line.valIncrease; break;
            case AttributeType::Energy: sums.energy += line.valIncrease; break;
            // `Lines` has no sum for passives, so such a line adds nothing.
            case AttributeType::PassiveSkill: break;
            }
        }
    }
    return sums;
}

SetBonus SetBonusOf(const CharacterData& hero) {
    const std::optional<ActiveSet> active = DataExtenstions::OnCheckActiveAttBySet(hero);
    return active ? DataExtenstions::GetAttBySet(active->set, active->star) : SetBonus{};
}

}  // namespace Cards
