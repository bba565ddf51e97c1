// `playtest leagues`: how often the playing bot beats each league's opponents.
#include "battle/enemy/enemy_controller.h"
#include "battle/fighter/fight.h"
#include "battle/hero/char_controller.h"
#include "core/util/random_tools.h"
#include "data/data_cache.h"
#include "data/data_extenstions.h"
#include "data/game_data.h"
#include "data/heroes/ranks.h"
#include "data/variable_system.h"
#include "modes/league/league_bot.h"
#include "playtest/driver.h"
#include "playtest/fight_bot.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/registry.h"
#include "playtest/report.h"

namespace {

// Has the bot play one Pvp fight per job over a grid of leagues and opponent types, and counts the
// wins for each. A job launches the game, seeds the dice and loads the data before SetUp chooses
// the hero and draws the opponent. SetUp leaves its choices in shared game state, so it has to run
// before the GamePlay scene is loaded.
constexpr double kLongestFight = 300;
constexpr int kLeagues = 7, kTypes = 3;

/// The player brings a half-grown hero of the league's best rank.
void SetUp(const League& league, TypeOppnent type, int breakthrough) {
    using namespace VariableSystem;
    const HeroPtr hero = DataExtenstions::GetCharData(
        ShuffleListExtensions::RandomItem(Ranks::HeroesInRank(league.rankCanPlay.back())));
    hero->level = hero->levelMax / 2;
    // Asking for 5 with a limit of 3 gives 3.
    hero->indexBreakthrough = std::min(breakthrough, hero->limitBreakthrough);
    DataCache::charHeroSelected = hero;
    IDSelected = hero->id;

    gameMode = GameMode::Pvp;
    // The power is taken after level and breakthrough are set, and before Draw is handed the
    // match.
    leagueMatch.BPPlayer = LeagueBot::PowerOf(*hero);
    leagueMatch.typeOppnent = type;
    LeagueBot::Draw(league, leagueMatch);
    LeagueBot::SendIntoFight(leagueMatch);
}

void Run(const SweepOptions& options) {
    FanOut(options.Int("--rounds") * kLeagues * kTypes, [&](int job) {
        const auto leagueType = static_cast<LuagueType>(job % kLeagues);
        // Job 25 is league 25 % 7 = 4 and type 25 / 7 % 3 = 0, in the second round of 21.
        const auto type = static_cast<TypeOppnent>(job / kLeagues % kTypes);
        Report::context = fmt::format("{}, {}", EnumName(leagueType), EnumName(type));
        Driver driver;
        driver.LaunchBare();
        Random::Seed(runOptions.seed + job);
        GameData::Load();
        SetUp(League::All().at(ToIndex(leagueType)), type, options.Int("--breakthrough"));
        driver.LoadScene("GamePlay");
        driver.WaitUntil(IsMatchRunning, Driver::kAwaitSeconds);
        // A fight that outlasts the limit is a failure, not a loss.
        if (!PlayFight(driver, kLongestFight)) throw Failure("the match did not end");

        const bool won = Fight().enemyController->Hp <= 0;
        const CharController& hero = *Fight().charController;
        // Health below zero is shown as 0%.
        Report::Print(fmt::format("{}: {} after {:.0f} s, {:.0f}% health left", Report::context,
                                  won ? "won" : "lost", Fight().timePlaying,
                                  100 * std::max(Ratio(hero.Hp, hero.MaxHp), 0.f)));
        Report::Add("fights");
        // Each fight enters two separate tallies, by type and by league.
        Report::Add(fmt::format("won{}", EnumName(type)), won ? 1 : 0);
        Report::Add(fmt::format("won{}", EnumName(leagueType)), won ? 1 : 0);
    });
}

const Register<Sweep> sweep{
    {.name = "leagues",
     .help = "Fights each league's weak, normal and strong opponents, and counts the wins",
     .options = {{"--rounds N", "Fights for each league and type", "1"},
                 {"--breakthrough N", "How far the hero has broken through", "0"}},
     .shortRun = "--rounds 1",
     .longRun = "--rounds 10",
     .run = Run}};

}  // namespace
