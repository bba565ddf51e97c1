/*
 * Answers questions about any form from one table, indexed directly by the form's number. The
 * opponent's look is worked out in code instead, since it also depends on the game mode.
 */
#include "data/heroes/forms.h"

#include <algorithm>
#include <array>

#include "data/tables/resource_asset.h"

BOOST_DESCRIBE_STRUCT(FormData, (), (form, family, name))

namespace {

const Table<FormData> kForms{"forms"};

}  // namespace

const std::vector<FormData>& Forms::All() {
    return kForms.Value();
}

Characters Forms::Family(CharacterID form) {
    // Relies on row n describing form n; a row out of place would give another form's family and
    // name.
    return kForms->at(ToIndex(form)).family;
}

const std::string& Forms::Name(CharacterID form) {
    return kForms->at(ToIndex(form)).name;
}

std::string Forms::OpponentLook(CharacterID form, GameMode mode) {
    // In a raid these forms wear the grander looks "raid_0" and so on.
    constexpr std::array kRaidBosses{
        CharacterID::GoldenApe, CharacterID::NineTails, CharacterID::BlueApe,  CharacterID::Sasunoo,
        CharacterID::WhiteApe,  CharacterID::Kurama,    CharacterID::GodDragon};
    const auto boss = std::ranges::find(kRaidBosses, form);
    if (mode != GameMode::ApePlanet || boss == kRaidBosses.end())
        return std::to_string(ToIndex(form));
    // The position in kRaidBosses is part of the look's name: NineTails gives "raid_1" and Kurama
    // "raid_5". Reordering the array would therefore swap looks.
    return "raid_" + std::to_string(boss - kRaidBosses.begin());
}
