/*
 * Ties the settings, the save, an optional local server and the world into one object that its
 * owner drives from outside. Construction settles the settings and opens the save before the world
 * exists, and Start hooks the recurring work onto the world. Input enters through Handle, which
 * turns pixels into canvas points and passes each event to the canvas, the developer keys or the
 * application's signals. Step then moves the world on, and Draw paints the result with the canvas
 * over it.
 */
#include "app/game.h"

#include <malloc.h>

#include <array>

#include <cctype>

#include "app/wiring.h"
#include "engine/draw/particles.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "platform/application.h"
#include "platform/dev_keys.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/quality.h"
#include "platform/save_store.h"
#include "platform/settings.h"
#include "server/local_server.h"

namespace {

using Kind = InputEvent::Kind;

// An explicit yes or no wins. Without one, an empty boardsUrl counts as always reachable, and a
// named one leaves the question to the system.
Device::Reachability ReachabilityOf(const Settings& settings) {
    using enum Device::Reachability;
    if (settings.reachable) return *settings.reachable ? Always : Never;
    return settings.boardsUrl.empty() ? Always : AskSystem;
}

// One empty address is enough to make this false, and the constructor then starts the local
// server.
bool NamesEveryServer(const Settings& settings) {
    return !settings.backendUrl.empty() && !settings.loggerUrl.empty() &&
           !settings.boardsUrl.empty() && !settings.webUrl.empty();
}

}  // namespace

Game::Game(const Setup& setup) {
    Settings& settings = Settings::Current();
    if (!setup.settingsFile.empty()) settings = Settings::Load(setup.settingsFile);
    SaveStore::Open(setup.saveFolder);
    Application::saveFolder = setup.saveFolder;
    Application::absoluteURL = setup.link;
    if (setup.askTheSystem) Device::Facts() = Device::Detect(setup.saveFolder);
    // Decided before FillIn gets the same settings: an address written into boardsUrl there would
    // turn Always into AskSystem.
    Device::SetReachability(ReachabilityOf(settings));

    if (!NamesEveryServer(settings)) {
        // The id comes from the device's facts, so they must be settled before this.
        server = std::make_unique<LocalServer>(setup.saveFolder, Device::Facts().uniqueId,
                                               settings.syncSeparator);
        server->FillIn(settings);
    }
    world.emplace();
}

Game::~Game() {
    world->NotifyQuit();
    Application::quitting.Emit();
    // The world goes while the save is still open, so that its objects can reach the save as they
    // are destroyed.
    world.reset();
    SaveStore::Close();
    Http::CancelAll();
}

void Game::Start() {
    world->onInput.Connect(*this, Canvas::Step);
    world->onInput.Connect(*this, Http::Poll);
    // The old scene's memory goes back to the system, or the heap keeps the high-water of both.
    Scenes::OnLoaded().Connect(*this, [] { malloc_trim(0); });
    WireRooms(*world);
}

void Game::Handle(const InputEvent& event) {
    const Vec2 point = Canvas::FromPixels(event.position);
    switch (event.kind) {
    case Kind::FingerDown: Canvas::FingerDown(event.finger, point); break;
    case Kind::FingerMove: Canvas::FingerMove(event.finger, point); break;
    case Kind::FingerUp: Canvas::FingerUp(event.finger, point); break;
    case Kind::Wheel: Canvas::Wheel(point, event.wheel); break;
    case Kind::KeyDown:
    case Kind::KeyRepeat:
    case Kind::KeyUp: HandleKey(event); break;
    case Kind::Text: Canvas::TypeText(event.text); break;
    case Kind::Background: SetBackground(true); break;
    case Kind::Foreground: SetBackground(false); break;
    case Kind::Link: Application::deepLinkActivated.Emit(event.text); break;
    case Kind::Quit: Application::Quit(); break;
    }
}

void Game::HandleKey(const InputEvent& event) {
    const std::string& key = event.text;
    // A release is reported even while typing, or a key pressed before the typing began would stay
    // held for DevKeys.
    if (event.kind == Kind::KeyUp) {
        DevKeys::Report(key, false);
        Canvas::KeyUp(key);
    } else if (Canvas::IsTyping()) {
        // A held key repeats only for Backspace.
        if (event.kind == Kind::KeyDown || key == "Backspace") Canvas::KeyDown(key);
    } else if (event.kind == Kind::KeyDown) {
        DevKeys::Report(key, true);
        // The cast is needed because isalpha is undefined for negative values. With the developer
        // keys on, "J" goes to DevKeys alone, while "Escape" goes to the canvas too.
        const bool isLetter = key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]));
        if (!(DevKeys::enabled && isLetter)) Canvas::KeyDown(key);
    }
}

void Game::SetBackground(bool background) {
    // A repeated notice stops here, so listeners hear of each change once.
    if (background == inBackground) return;
    inBackground = background;
    if (background) Canvas::ReleaseAll();
    world->NotifyPause(background);
    Application::paused.Emit(background);
    // A phone may end a game in the background without another word.
    SaveStore::Flush();
}

void Game::Step() {
    world->Step();
    DevKeys::EndStep();
    SaveStore::EndStep();
}

void Game::Draw(Renderer& renderer) {
    constexpr std::array kParticlesByLevel{0.45f, 0.85f, 1.f};
    // Subtracting kLow makes the lowest level index 0: with a lodBias of 1 it gives 0.45. A level
    // outside the three entries makes at() throw.
    Particles::quality = QualitySettings::lodBias *
                         kParticlesByLevel.at(QualitySettings::Level() - QualitySettings::kLow);
    Painter& painter = renderer.BeginFrame();
    if (!Canvas::HidesWorld()) renderer.DrawWorld();
    Canvas::Draw(painter);
}
