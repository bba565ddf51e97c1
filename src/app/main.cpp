#include <SDL_thread.h>
#include <fmt/format.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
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
/// The game and its first scene start on a thread of their own.
std::mutex logLines;

void PrintLogLine(Log::Level level, std::string_view line) {
    const std::scoped_lock lock(logLines);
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
    bool isRehearsing = true;
    StepClock clock;
    Clock::time_point lastFrame = Clock::now();
    int undrawnSteps = 0;
    while (!Application::quitRequested) {
        Canvas::Resize(window.PixelSize());
        for (const InputEvent& event : window.Poll()) game.Handle(event);
        // The first frame's pictures are many, and each takes a while to rasterise: they are
        // started on, side by side, while the first step runs.
        if (std::exchange(isRehearsing, false)) renderer.Rehearse([&] { game.Draw(renderer); });

        const Clock::time_point now = Clock::now();
        int steps = clock.StepsFor(Duration(now - std::exchange(lastFrame, now)).count());
        if (game.InBackground()) {
            // Nothing moves meanwhile: the last frame stays, unless the system has lost it.
            std::this_thread::sleep_for(kBackgroundFrame);
            lastFrame = Clock::now();
            if (!window.TakeStale()) continue;
        } else {
            // The first frame waits for no clock: one step, and it is drawn.
            if (isFirstFrame) steps = std::max(steps, 1);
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

/// What is made beside the window while it opens, on a thread of its own: the game, the
/// loudspeaker and the first scene. Each waits for the part of the window that it needs, and the
/// errors come out as they would one after the other: the game's own, then the window's, then the
/// scene's. With no window there is no sound and no scene.
class Opening {
public:
    Opening(const Options& options, std::optional<Game>& game, std::optional<AudioDevice>& audio)
        : maker([this, &options, &game, &audio] {
              Make(options, game, audio);
              // The sound system keeps its last error per thread, and only its own threads let go
              // of it by themselves.
              SDL_TLSCleanup();
          }) {}
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    ~Opening() {
        CallOff();
        if (maker.joinable()) maker.join();
    }

    /// Waits for the game, and throws its error. The sound may start from now on.
    void DisplayOpened() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return isGameMade; });
        if (gameError) std::rethrow_exception(gameError);
        isDisplayOpen = true;
        changed.notify_all();
    }

    void WindowOpened(glm::ivec2 pixels) {
        const std::scoped_lock lock(mutex);
        windowPixels = pixels;
        changed.notify_all();
    }

    /// After the window failed: the game's error if it has one, or else the window's.
    [[noreturn]] void Fail(const std::exception_ptr& windowError) {
        CallOff();
        maker.join();
        std::rethrow_exception(gameError ? gameError : windowError);
    }

    /// Waits for the first scene, and throws its error.
    void Finish() {
        maker.join();
        if (laterError) std::rethrow_exception(laterError);
    }

private:
    void Make(const Options& options, std::optional<Game>& game,
              std::optional<AudioDevice>& audio) {
        try {
            game.emplace(Game::Setup{options.saveFolder, options.settingsFile, options.link});
        } catch (...) {
            gameError = std::current_exception();
        }
        {
            const std::scoped_lock lock(mutex);
            isGameMade = true;
            changed.notify_all();
        }
        if (gameError) return;
        Scenes::ReadAhead("Menu");
        try {
            if (!Await([this] { return isDisplayOpen; })) return;
            {
                // With no sound card the system's library prints a page of complaints.
                const MutedStandardError muted(!options.verbose);
                audio.emplace();
            }
            Application::paused.Connect(*game, [&audio](bool paused) { audio->SetPaused(paused); });

            if (!Await([this] { return windowPixels.has_value(); })) return;
            Canvas::Resize(*windowPixels);
            game->Start();
            Scenes::LoadNow("Menu");
        } catch (...) {
            laterError = std::current_exception();
        }
    }

    /// False when the window has failed.
    bool Await(const std::function<bool()>& ready) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isCalledOff || ready(); });
        return !isCalledOff;
    }

    void CallOff() {
        const std::scoped_lock lock(mutex);
        isCalledOff = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool isGameMade = false;
    bool isDisplayOpen = false;
    std::optional<glm::ivec2> windowPixels;
    bool isCalledOff = false;
    std::exception_ptr gameError;
    /// The sound's or the scene's.
    std::exception_ptr laterError;
    std::thread maker;
};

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
    std::optional<Game> game;
    // The window is the slowest part of the start, so the rest is made beside it.
    Opening opening(options, game, audio);
    try {
        window.emplace(options.size,
                       options.fullscreen ? Window::Form::Fullscreen : Window::Form::Windowed,
                       Window::Stages{
                           .displayOpened = [&] { opening.DisplayOpened(); },
                           .windowOpened = [&](glm::ivec2 pixels) { opening.WindowOpened(pixels); },
                       });
        renderer.emplace(window->Device());
    } catch (...) {
        opening.Fail(std::current_exception());
    }
    // While the menu is still being made.
    renderer->Prepare();
    opening.Finish();

    // The desktop shows the icon beside the window, not in it.
    RunFrames(*game, *window, *renderer,
              [&] { window->SetIcon(Assets::Read("art/app_icon.svg")); });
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
