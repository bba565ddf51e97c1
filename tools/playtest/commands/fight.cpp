#include "battle/fighter/fight.h"
#include "platform/dev_keys.h"
#include "playtest/driver.h"
#include "playtest/fight_bot.h"
#include "playtest/fight_setup.h"
#include "playtest/registry.h"
#include "playtest/report.h"

namespace {
constexpr double kLongestFight = 300;
constexpr double kSparringSeconds = 20;

template <class E>
E Member(const std::string& name) {
    const std::optional<E> member = ParseEnum<E>(name);
    if (!member) throw Failure("'{}' is no {}", name, TypeName(typeid(E)));
    return *member;
}

void LaunchFight(Driver& driver, const Arguments& args) {
    StartFight(driver, {Member<GameMode>(args[0]), Member<CharacterID>(args[1]),
                        Member<CharacterID>(args[2]), static_cast<int>(args.Number(3, 1))});
}

void AwaitMatch(Driver& driver, const Arguments&) {
    const auto isOn = [] { return GameManager::Instance() && IsMatchRunning(); };
    if (!driver.WaitUntil(isOn, Driver::kAwaitSeconds)) throw Failure("no match began");
}

/// The training foe never falls, so the bot spars for a while and leaves through pause, as a player
/// would; only a hero beaten by a foe set to fight back ends it sooner.
void Spar(Driver& driver, double seconds) {
    if (PlayFight(driver, seconds)) return;
    if (!IsMatchRunning()) throw Failure("no training match began");
    driver.Tap("GameManager.OnClickPause");
    driver.Tap("FormPause.GoHome");
}

void Play(Driver& driver, const Arguments& args) {
    if (IsMode(GameMode::Trainning)) return Spar(driver, args.Number(0, kSparringSeconds));
    if (!PlayFight(driver, args.Number(0, kLongestFight))) throw Failure("the match did not end");
}

const Register<Command> commands{
    {"launch-fight MODE HERO FOE [LEVEL]", LaunchFight},
    {"await-match", AwaitMatch},
    {"dev-keys", [](Driver&, const Arguments&) { DevKeys::enabled = true; }},
    {"fight [SECONDS]", Play},
};
}  // namespace
