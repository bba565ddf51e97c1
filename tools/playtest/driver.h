#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/draw/renderer.h"
#include "engine/time/calendar.h"
#include "playtest/phone.h"

class Game;
class Widget;
class Window;

/// Plays one launch of the real game, as `runOptions` describe it. Make it in a forked process
/// (`InChild`, `FanOut`); whatever cannot be done throws `Failure`.
class Driver {
public:
    /// Sets the clock, the seed and the log from `runOptions`. Any logged error is then a failure.
    static void PrepareProcess();
    /// A sweep that provokes warnings by the thousand turns this off.
    static inline bool printsWarnings = true;
    /// Told after every step of the game how many seconds of real time it took, for a benchmark.
    static inline std::function<void(double seconds)> onStepTimed;

    Driver();
    /// Quits the game if it still runs.
    ~Driver();

    /// Starts the game in the menu and runs its first step.
    void Launch(const std::string& link = {});
    /// Starts the game with an empty world, for the caller to fill or to load a scene into.
    void LaunchBare(const std::string& link = {});
    /// Replaces the scene and runs its first step.
    void LoadScene(std::string_view name);
    void Quit();
    [[noreturn]] void Kill();
    bool IsRunning() const { return game != nullptr; }
    Game& TheGame() const;
    /// Called as the game is quit or killed.
    std::function<void()> onEnd;

    /// Runs `access` with the save open, whether the game runs or not.
    void WithSave(const std::function<void()>& access);

    void Step(int count = 1);
    /// Real seconds.
    void Wait(double seconds);
    /// Steps until the condition holds; gives false if it has not in that time.
    bool WaitUntil(const std::function<bool()>& holds, double seconds);
    void Await(std::string_view className, double seconds = kAwaitSeconds);
    static constexpr double kAwaitSeconds = 15;

    /// Scrolls the widget into view, and says why a finger on its centre would not work it; an
    /// empty text if it would.
    static std::string Obstacle(Widget& widget);
    /// The same as the screen stands, with no scrolling.
    static std::string ObstacleInPlace(Widget& widget);
    /// Each of these goes through hit testing and runs a step; a tap runs two.
    void Tap(std::string_view target);
    bool TryTap(std::string_view target);
    void Press(std::string_view target);
    void Release(std::string_view target);
    /// In design pixels.
    void TapAt(Vec2 point);
    /// Holds the movement stick, with y up; the zero vector lets go. It runs no step.
    void PushStick(Vec2 direction);
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void Type(const std::string& text);

    /// Sets the local time in the phone's present zone.
    void SetClock(DateTime local);
    /// Moves the phone to another zone: the same instant, another time on its clock.
    void SetZone(TimeSpan utcOffset);
    void SetBackground(bool background);
    Phone phone;

    /// Gives the screen another size, in pixels.
    void Resize(glm::ivec2 size);
    /// Draws a frame, in an offscreen window that is opened when first needed.
    Pixels Picture();
    /// Saves a picture under `--out` and gives its path.
    std::string Shot(const std::string& name);
    Renderer& TheRenderer();

private:
    Vec2 Reach(std::string_view target);

    struct Finger {
        int id;
        Vec2 point;
    };

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Game> game;
    std::map<std::string, Finger, std::less<>> held;
    std::optional<Finger> thumb;
    int nextFinger = 1;
};
