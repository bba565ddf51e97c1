// Commands for the hero screen and the bag.
#include "data/cards/cards.h"
#include "data/rewards/shop_tables.h"
#include "data/variable_system.h"
#include "menu/heroes/form_select_hero_first_game.h"
#include "menu/menu_manager.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

namespace {

/// Gives cards of the kind that fits the first hero, or with "any" of all kinds and stars.
void Deal(Driver&, const Arguments& arguments) {
    const bool isAny = arguments[1] == "any";
    for (int i = 0; i < arguments.Number(0); ++i) {
        const int stars = isAny ? i % 5 : static_cast<int>(arguments.Number(1)) - 1;
        const DataChests chest{.arrPercentRd = {100},
                               .cardStarsRd = {static_cast<StarType>(stars)}};
        VariableSystem::LstItem.push_back(ItemProgress::Random(chest, !isAny));
    }
    Cards::Save();
}

/// No button leads to this screen.
void OpenFirstChoice(Driver&, const Arguments&) {
    Menu().formSelectHeroFirst->Open();
}

const Register<Command> commands{{"deal COUNT STARS", Deal},
                                 {"open-first-choice", OpenFirstChoice}};

}  // namespace
