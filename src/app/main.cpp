#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/game.h"
#include "app/options.h"
#include "app/step_clock.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "platform/application.h"
#include "platform/dev_keys.h"
#include "platform/links.h"
#include "platform/muted_standard_error.h"
#include "platform/quality.h"
#include "platform/window.h"

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kBadUsage = 2;
constexpr Duration kBackgroundFrame{0.1};

/// The engine lets a failing handler end alone, but with a broken asset there is no game to go on
/// with. This is the first such failure.
std::exception_ptr brokenAsset;

void PrintLogLine(Log::Level level, std::string_view line) {
    if (level == Log::Level::Error && std::current_exception() && !brokenAsset) {
        try {
            throw;
        } catch (const AssetError&) {
            brokenAsset = std::current_exception();
        } catch (...) {  // NOLINT(bugprone-empty-catch): any other is printed below
        }
    }
    constexpr const char* kLevels[] = {"debug", "warning", "error"};
    if (brokenAsset) return;
    std::fputs(fmt::format("kiforge: {}: {}\n", kLevels[static_cast<int>(level)], line).c_str(),
               stderr);
}

/// `afterFirstFrame` runs once the first frame is on the screen, for what that frame does not show.
void RunFrames(Game& game, Window& window, Renderer& renderer,
               const std::function<void()>& afterFirstFrame) {
    bool isFirstFrame = true;
    StepClock clock;
    Clock::time_point lastFrame = Clock::now();
    int undrawnSteps = 0;
    while (!Application::quitRequested) {
        Canvas::Resize(window.PixelSize());
        for (const InputEvent& event : window.Poll()) game.Handle(event);

        const Clock::time_point now = Clock::now();
        const int steps = clock.StepsFor(Duration(now - std::exchange(lastFrame, now)).count());
        if (game.InBackground()) {
            // Nothing moves meanwhile: the last frame stays, unless the system has lost it.
            std::this_thread::sleep_for(kBackgroundFrame);
            lastFrame = Clock::now();
            if (!window.TakeStale()) continue;
        } else {
            for (int step = 0; step < steps; ++step) game.Step();
            if (brokenAsset) std::rethrow_exception(brokenAsset);
            window.SetTyping(Canvas::IsTyping());
            undrawnSteps += steps;
            if (undrawnSteps * QualitySettings::targetFrameRate < Time::kStepsPerSecond) {
                std::this_thread::sleep_for(Duration(clock.SecondsToNextStep()));
                continue;
            }
        }
        undrawnSteps = 0;
        game.Draw(renderer);
        renderer.Present();
        if (std::exchange(isFirstFrame, false)) afterFirstFrame();
    }
}

void Play(const Options& options) {
    Log::SetVerbose(options.verbose);
    Log::Redirect(PrintLogLine);
    Random::Seed(std::random_device()());
    DevKeys::enabled = options.devKeys;
    Links::SetOpener(Window::OpenInBrowser);

    // Declared first so that they go last: the game's objects hold textures and voices.
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    std::optional<AudioDevice> audio;
    Game game({options.saveFolder, options.settingsFile, options.link});

    window.emplace(options.size,
                   options.fullscreen ? Window::Form::Fullscreen : Window::Form::Windowed);
    renderer.emplace(window->Device());
    {
        // With no sound card the system's library prints a page of complaints.
        const MutedStandardError muted(!options.verbose);
        audio.emplace();
    }
    Application::paused.Connect(game, [&](bool paused) { audio->SetPaused(paused); });

    Canvas::Resize(window->PixelSize());
    game.Start();
    Scenes::LoadNow("Menu");
    // The desktop shows the icon beside the window, not in it.
    RunFrames(game, *window, *renderer, [&] { window->SetIcon(Assets::Read("art/app_icon.svg")); });
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = Options::Parse(argc, argv)) Play(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kiforge: {}\n", error.what());
        return dynamic_cast<const std::invalid_argument*>(&error) ? kBadUsage : 1;
    }
}
