// Starting, ending and stepping the game, and its surroundings.

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "platform/analytics.h"
#include "platform/application.h"
#include "platform/device.h"
#include "playtest/driver.h"
#include "playtest/options.h"
#include "playtest/registry.h"
#include "playtest/report.h"

namespace {

// The link is optional; without one the game is launched with an empty link.
void Launch(Driver& driver, const Arguments& words) {
    driver.Launch(words.Has(0) ? words[0] : "");
}

// Waits by default as long as await-match does, as both use the driver's own limit.
void Await(Driver& driver, const Arguments& words) {
    driver.Await(words[0], words.Number(1, Driver::kAwaitSeconds));
}

// The text is parsed before the driver is touched, so a malformed time leaves the clock as it was.
void SetClock(Driver& driver, const Arguments& words) {
    const auto time = DateTime::Parse(words[0]);
    if (!time) throw Failure("a time looks like 2027-03-10T12:00:00");
    driver.SetClock(*time);
}

void SetZone(Driver& driver, const Arguments& words) {
    const auto offset = ParseUtcOffset(words[0]);
    if (!offset) throw Failure("a zone looks like +07:00 or -03:30");
    driver.SetZone(*offset);
}

// The id is written straight into the device's facts, past the driver, so this check is what keeps
// it from changing under a running game.
void SetDeviceId(Driver& driver, const Arguments& words) {
    if (driver.IsRunning()) throw Failure("the device's id is set before the launch");
    Device::Facts().uniqueId = words[0];
}

// Delivers the link as an input event to a game already running, whereas launch passes its link at
// the start.
void OpenLink(Driver& driver, const Arguments& words) {
    driver.TheGame().Handle({.kind = InputEvent::Kind::Link, .text = words[0]});
}

void SetNetwork(Driver& driver, const Arguments& words) {
    // Without this check a misspelt word would count as "off", since the line below only compares
    // with "on".
    if (words[0] != "on" && words[0] != "off") throw Failure("the network is on or off");
    driver.phone.SetNetwork(words[0] == "on");
}

void SetVideo(Driver& driver, const Arguments& words) {
    const auto mode = ParseEnum<VideoMode>(words[0]);
    if (!mode) throw Failure("a video is reward, skip, fail, none or manual");
    driver.phone.SetVideo(*mode);
}

void SetReply(Driver& driver, const Arguments& words) {
    constexpr size_t kMoreThanAnyClientTakes = 3'000'000;
    // Lets a script ask for an oversized reply in a short line: each "$HUGE" in the body becomes
    // three million x's, and the text around it stays.
    const std::string body =
        ReplaceAll(words[2], "$HUGE", std::string(kMoreThanAnyClientTakes, 'x'));
    // A missing DELAY is passed as no value, not as 0, so the phone can tell "not given" from "at
    // once".
    driver.phone.SetReply(words[0], {static_cast<int>(words.Number(1)), body},
                          words.Has(3) ? std::optional(words.Number(3)) : std::nullopt);
}

/// The parameters, as JSON, of the last event of that name that the game wrote for the service.
std::optional<std::string> LastEvent(Analytics::Service service, const std::string& name) {
    // Each match replaces the one before, so the last line of the file wins. A file that cannot be
    // opened yields no lines, and the event reads as absent.
    std::optional<std::string> found;
    std::ifstream file(Application::saveFolder + '/' + Analytics::FileOf(service));
    for (std::string line; std::getline(file, line);) {
        // With exceptions turned off, a line that is not valid JSON gives a discarded value, which
        // is no object, so the check below skips it.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == name) {
            // An event written without parameters reads as "{}", which keeps it apart from an
            // event that was not written at all.
            found = event.value("parameters", nlohmann::json::object()).dump();
        }
    }
    return found;
}

// Fixing the service at compile time gives the function the two arguments that a probe's reader
// takes.
template <Analytics::Service service>
std::optional<std::string> ReadEvent(Driver&, const std::string& name) {
    return LastEvent(service, name);
}

// The entries marked lasting set up the phone or the device's facts around the game, not the game
// itself.
const Register<Command> commands{
    {"launch [LINK]", Launch},
    {"quit", [](Driver& driver, const Arguments&) { driver.Quit(); }},
    {"kill", [](Driver& driver, const Arguments&) { driver.Kill(); }},
    {"wait SECONDS", [](Driver& driver, const Arguments& words) { driver.Wait(words.Number(0)); }},
    {"await CLASS [SECONDS]", Await},
    {"clock TIME", SetClock},
    {"zone OFFSET", SetZone},
    {"seed N", [](Driver&, const Arguments& words) { Random::Seed(ToInt(words.Number(0))); }},
    {"link LINK", OpenLink},
    {"background", [](Driver& driver, const Arguments&) { driver.SetBackground(true); }},
    {"foreground", [](Driver& driver, const Arguments&) { driver.SetBackground(false); }},
    {.usage = "device-id TEXT", .run = SetDeviceId, .lasting = true},
    {.usage = "network on|off", .run = SetNetwork, .lasting = true},
    {.usage = "video reward|skip|fail|none|manual", .run = SetVideo, .lasting = true},
    {.usage = "reply PATH STATUS BODY [DELAY]", .run = SetReply, .lasting = true},
};

// A prefix that ends in a colon takes an argument, such as a path or an event's name; "opened" and
// "clicks" ignore whatever follows them.
const Register<Probe> probes{
    {"sent:",
     [](Driver& driver, const std::string& path) -> std::optional<std::string> {
         // With no request to that path the probe is absent, so "expect sent:PATH absent" checks
         // that nothing went out. A request with an empty body still counts as present.
         const auto request = driver.phone.Sent(path);
         return request ? std::optional(request->body) : std::nullopt;
     }},
    {"opened", [](Driver& driver, const std::string&) { return driver.phone.Opened(); }},
    {"clicks",
     [](Driver& driver, const std::string&) -> std::optional<std::string> {
         return std::to_string(driver.phone.TakeClicks());
     }},
    {"analytics:", ReadEvent<Analytics::Service::Analytics>},
    {"social:", ReadEvent<Analytics::Service::Social>},
    {"attribution:", ReadEvent<Analytics::Service::Attribution>},
};

}  // namespace
