// Fingers and keys.

#include "playtest/driver.h"
#include "playtest/registry.h"
#include "playtest/targets.h"

namespace {

// Takes the first two arguments: a place on the screen for a tap, a direction for the stick.
Vec2 Point(const Arguments& words) {
    return {words.Number(0), words.Number(1)};
}

// The step lets the game run once with the stick pushed before the next command. Nothing here
// centres the stick again.
void PushStick(Driver& driver, const Arguments& words) {
    driver.PushStick(Point(words));
    driver.Step();
}

// Without SECONDS the wait is 0, and the key goes up right after it went down.
void HitKey(Driver& driver, const Arguments& words) {
    driver.KeyDown(words[0]);
    driver.Wait(words.Number(1, 0));
    driver.KeyUp(words[0]);
}

// Press and release are separate commands, so a script can hold a control through other commands,
// such as a wait.
const Register<Command> commands{
    {"tap TARGET", [](Driver& driver, const Arguments& words) { driver.Tap(words[0]); }},
    {"try-tap TARGET", [](Driver& driver, const Arguments& words) { driver.TryTap(words[0]); }},
    {"tap-at X Y", [](Driver& driver, const Arguments& words) { driver.TapAt(Point(words)); }},
    {"press TARGET", [](Driver& driver, const Arguments& words) { driver.Press(words[0]); }},
    {"release TARGET", [](Driver& driver, const Arguments& words) { driver.Release(words[0]); }},
    {"stick X Y", PushStick},
    {"key NAME [SECONDS]", HitKey},
    {"type TEXT", [](Driver& driver, const Arguments& words) { driver.Type(words[0]); }},
};

/// Whether a finger could work it as the screen stands, which `tap` cannot tell, as it scrolls
/// first.
std::optional<std::string> ReadReachable(Driver& driver, const std::string& target) {
    driver.TheGame();
    Widget& widget = ShownWidget(target);
    // Answers with the obstacle's description in place of "false", so a failed "expect reachable:X
    // == true" tells what is in the way.
    if (std::string obstacle = Driver::ObstacleInPlace(widget); !obstacle.empty()) return obstacle;
    return "true";
}

const Register<Probe> probes{{"reachable:", ReadReachable}};

}  // namespace
