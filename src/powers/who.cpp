/*
 * Decides whether a fighter matches a row: the family, form and name filters must all pass, and an
 * empty filter passes everyone.
 */
#include "powers/who.h"

#include <algorithm>

#include "battle/fighter/fighter_base.h"

// Keeps only a view of the name part, so its text must outlive the result.
Who Who::Named(std::string_view part, Who among) {
    among.namePart = part;
    return among;
}

Who Who::If(bool condition, Who among) {
    among.isNobody = !condition;
    return among;
}

bool Who::Includes(const FighterBase& fighter) const {
    const auto allows = [](const auto& some, auto one) {
        return some.empty() || std::ranges::find(some, one) != some.end();
    };
    return !isNobody && allows(families, fighter.character) && allows(forms, fighter.charID) &&
           EnumName(fighter.charID).find(namePart) != std::string_view::npos;
}
