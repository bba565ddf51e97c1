#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "data/fighter_ids.h"

class FighterBase;

/// The fighters that a row is for: some families, some forms, or everyone.
class Who {
public:
    Who() = default;
    Who(std::initializer_list<Characters> some) : families(some) {}
    Who(std::initializer_list<CharacterID> some) : forms(some) {}

    /// Only those forms whose `CharacterID` has this in its name.
    static Who Named(std::string_view part, Who among);
    static Who Named(std::string_view part) { return Named(part, {}); }
    static Who Dark(Who among) { return Named("Dark", std::move(among)); }
    /// Nobody, unless the condition holds.
    static Who If(bool condition, Who among);

    bool Includes(const FighterBase& fighter) const;

private:
    std::vector<Characters> families;
    std::vector<CharacterID> forms;
    std::string_view namePart;
    bool isNobody = false;
};

/// The first of some rows whose `who` includes the fighter, or null.
template <class Row>
const Row* FirstFor(const FighterBase& fighter, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        if (row.who.Includes(fighter)) return &row;
    }
    return nullptr;
}
