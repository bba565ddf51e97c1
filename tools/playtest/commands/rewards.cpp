// Short cuts to the situations in which the menu pays out.
#include "data/data_cache.h"
#include "data/player.h"
#include "engine/scene/world.h"
#include "menu/rewards/wheel/prize_wheel.h"
#include "online/qx_interface.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

namespace {

/// Brings the first daily quests to their targets.
void ReachQuests(Driver&, const Arguments& args) {
    for (int row = 0; row < args.Number(0); ++row) {
        Player::UpdateProgressMission(row, Mission::GetConfig(row).valCondition);
    }
}

void ForceSlice(Driver&, const Arguments& args) {
    SceneRef<Q3::MiniGames::PrizeWheel>()->ForceReward(ToInt(args.Number(0)));
}

void SuperEdition(Driver&, const Arguments&) {
    QX_Interface::current->IsSuperEdition = true;
}

std::optional<std::string> CountCards(Driver&, const std::string&) {
    return std::to_string(VariableSystem::LstItem.size());
}

/// Absent for a hero that the player does not own.
std::optional<std::string> HeroLevel(Driver&, const std::string& row) {
    const CharacterData& hero = *DataCache::arrCharData.at(std::stoul(row));
    return hero.isUnlock ? std::optional(std::to_string(hero.level)) : std::nullopt;
}

const Register<Command> commands{{"reach-quests COUNT", ReachQuests},
                                 {"wheel-lands SLICE", ForceSlice},
                                 {"super-edition", SuperEdition, true}};
const Register<Probe> probes{{"cards", CountCards, {}}, {"owned:", HeroLevel, {}}};

}  // namespace
