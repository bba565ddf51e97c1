#pragma once

#include <string_view>
#include <vector>

#include "data/cards/item_progress.h"

/// Owning and wearing cards. The cards themselves are `VariableSystem::LstItem`; every change here
/// is saved.
namespace Cards {

/// Reads the list from the save. A list that cannot be read counts as empty, but stays in the save
/// until the cards next change.
void Load();
void Save();

/// A list of cards kept under a key of the plain store as JSON; none where there is none.
std::vector<CardPtr> ReadList(std::string_view key);
void WriteList(std::string_view key, const std::vector<CardPtr>& cards);

/// Whether the inventory can take this many more.
bool HasRoomFor(int count);

/// In the order of the inventory.
std::vector<CardPtr> WornBy(const CharacterData& hero);

bool HasFreeSlot(const CharacterData& hero);

/// Returns false, and changes nothing, if all the hero's slots are taken.
bool Equip(ItemProgress& card, const CharacterData& hero);

/// The caller charges the gems.
void Unequip(ItemProgress& card);

/// Removes the card, and pays and returns its price. A card that is not owned pays nothing.
int Sell(const CardPtr& card);

/// The sums of the lines of the cards that a hero wears.
struct Lines {
    float speed = 0;
    float hp = 0;
    float atk = 0;
    float energy = 0;
};
Lines LinesOf(const CharacterData& hero);

/// The bonus of the hero's active set; zero without one.
SetBonus SetBonusOf(const CharacterData& hero);

}  // namespace Cards
