/*
 * Runs the game in fixed steps, with an alarm renewed along the way so that a step that never
 * returns ends the process. Launching goes through LaunchBare, which builds the game on the save
 * folder and attaches the phone before starting it, and a scene is loaded after that. Later calls
 * reach the game through TheGame, which turns a missing game into a Failure. Drawing is apart from
 * stepping: the window and the renderer are made at the first picture and thrown away when the
 * size changes.
 */
#include "playtest/driver.h"

#include <unistd.h>

#include <chrono>
#include <set>
#include <stdexcept>

#include "app/game.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "platform/dev_keys.h"
#include "platform/device.h"
#include "platform/save_store.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "playtest/options.h"
#include "playtest/process.h"
#include "playtest/report.h"
#include "playtest/targets.h"

namespace {

/// A game that takes this many real seconds over one game second hangs, and is ended by the alarm.
constexpr unsigned kHangSeconds = 180;

// Belongs to the process, not to a driver, and is never set back: a second launch needs a process
// of its own.
bool hasLaunched = false;

void OnLogLine(Log::Level level, std::string_view line) {
    // An error in a per-step call comes sixty times a second.
    static std::set<std::string, std::less<>> reported;
    if (level != Log::Level::Error) {
        if (!Driver::printsWarnings) return;
        Report::Print(
            fmt::format("{}: {}", level == Log::Level::Debug ? "debug" : "warning", line));
    } else if (reported.emplace(line).second) {
        Report::Fail(fmt::format("the game logged an error: {}", line));
    }
}

// Writes a new folder's path back into the options, so that a save filled before the launch is the
// one the game then opens.
const std::string& SaveFolder() {
    if (runOptions.save.empty()) runOptions.save = NewTempFolder();
    return runOptions.save;
}

}  // namespace

void Driver::PrepareProcess() {
    const auto now = DateTime::Parse(runOptions.now);
    if (!now) throw std::invalid_argument("--now must look like 2027-03-10T12:00:00");
    const auto zone = ParseUtcOffset(runOptions.zone);
    if (!zone) throw std::invalid_argument("--zone must look like +07:00 or -03:30");
    Calendar::Pin(*now, *zone);
    if (!runOptions.deviceId.empty()) Device::Facts().uniqueId = runOptions.deviceId;
    if (runOptions.settings.empty()) {
        // Pages that only a browser would show, so that a script can see which one was opened.
        Settings::Current().storeUrl = "https://store.example/details";
        Settings::Current().communityUrl = "https://community.example/kiforge";
    }
    Random::Seed(runOptions.seed);
    DevKeys::enabled = runOptions.devKeys;
    Log::SetVerbose(runOptions.verbose);
    Log::Redirect(OnLogLine);
}

Driver::Driver() {
    PrepareProcess();
}

Driver::~Driver() {
    // The game goes before the alarm is cancelled, so a hang while it shuts down is still ended.
    game.reset();
    alarm(0);
}

void Driver::Launch(const std::string& link) {
    LaunchBare(link);
    LoadScene("Menu");
}

void Driver::LaunchBare(const std::string& link) {
    if (std::exchange(hasLaunched, true)) throw Failure("the game was already launched");
    NoteContext();
    alarm(kHangSeconds);
    game = std::make_unique<Game>(Game::Setup{SaveFolder(), runOptions.settings, link, false});
    Canvas::Resize(runOptions.size);
    phone.Attach(*game);
    game->Start();
}

void Driver::LoadScene(std::string_view name) {
    TheGame();
    Scenes::LoadNow(name);
    Step();
}

void Driver::Quit() {
    TheGame();
    game.reset();
    if (onEnd) onEnd();
}

void Driver::Kill() {
    // Unlike Quit, this calls the hook while the game still exists, and the game is not destroyed
    // first.
    TheGame();
    if (onEnd) onEnd();
    KillSelf();
}

Game& Driver::TheGame() const {
    if (!game) throw Failure("the game is not running");
    return *game;
}

void Driver::WithSave(const std::function<void()>& access) {
    if (game) return access();
    SaveStore::Open(SaveFolder());
    access();
    SaveStore::Close();
}

void Driver::Step(int count) {
    NoteContext();
    for (int step = 0; step < count; ++step) {
        // In the background only the calendar moves: neither the phone nor the game is stepped,
        // and nothing is timed.
        if (TheGame().InBackground()) {
            Calendar::Advance(TimeSpan::FromSeconds(Time::kStep));
            continue;
        }
        if (Time::Frame() % Time::kStepsPerSecond == 0) alarm(kHangSeconds);
        phone.Step();
        // Taken after the phone's step, so that the time reported is the game's alone.
        const auto start = std::chrono::steady_clock::now();
        game->Step();
        if (onStepTimed) {
            onStepTimed(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
}

void Driver::Wait(double seconds) {
    // With no game to step, the wait is just a jump of the calendar.
    if (!game) return Calendar::Advance(TimeSpan::FromSeconds(seconds));
    Step(RoundToInt(seconds * Time::kStepsPerSecond));
}

bool Driver::WaitUntil(const std::function<bool()>& holds, double seconds) {
    TheGame();
    // The condition is tested before the first step and again after the last. With one step
    // allowed it is tested twice, and with zero seconds once, without stepping.
    for (int left = RoundToInt(seconds * Time::kStepsPerSecond); !holds(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Await(std::string_view className, double seconds) {
    if (WaitUntil([&] { return IsOpen(className); }, seconds)) return;
    throw Failure("{} did not open within {} s", className, seconds);
}

void Driver::SetClock(DateTime local) {
    // The difference between local time and UTC is the present offset, which is kept.
    Calendar::Pin(local, Calendar::Now() - Calendar::UtcNow());
}

void Driver::SetZone(TimeSpan utcOffset) {
    // Here the UTC instant is kept instead: 12:00 at +07:00 is 05:00 UTC, and moving to -03:30
    // makes the clock show 01:30.
    Calendar::Pin(Calendar::UtcNow() + utcOffset, utcOffset);
}

void Driver::SetBackground(bool background) {
    TheGame().Handle({background ? InputEvent::Kind::Background : InputEvent::Kind::Foreground});
    if (!background) return;
    // The fingers are forgotten without being lifted, so releasing a target pressed before this
    // throws, and the next push of the stick puts down a new thumb.
    held.clear();
    thumb.reset();
}

void Driver::Resize(glm::ivec2 size) {
    if (std::exchange(runOptions.size, size) == size) return;
    // An offscreen window cannot change its size.
    renderer.reset();
    // The renderer has to go first, as it was built on this window's device. TheRenderer makes
    // both again in the new size.
    window.reset();
    Canvas::Resize(size);
}

Renderer& Driver::TheRenderer() {
    if (!renderer) {
        window = std::make_unique<Window>(runOptions.size, Window::Form::Offscreen);
        renderer = std::make_unique<Renderer>(window->Device());
    }
    return *renderer;
}

Pixels Driver::Picture() {
    // Drawing is no part of a step, so it gets a full allowance of its own.
    alarm(kHangSeconds);
    TheGame().Draw(TheRenderer());
    return renderer->ReadPixels();
}

std::string Driver::Shot(const std::string& name) {
    const std::string path = runOptions.OutPath(name);
    Picture().SavePng(path);
    return path;
}
