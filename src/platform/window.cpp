/*
 * Opens the game's window and renderer through SDL and turns SDL's events into the game's own
 * input events. The constructor works in a fixed order, video subsystem, window, then renderer,
 * with the two stage callbacks in the gaps between them. Poll drains SDL's queue through
 * Translate, which passes keys and touches on to their own helpers. Mouse and touch positions both
 * leave here in drawable pixels, although SDL reports them in different units. An exposed or
 * resized window adds no input event; it only sets the flag that TakeStale reads and clears.
 */
#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "engine/base/log.h"

namespace {

using Kind = InputEvent::Kind;

constexpr glm::ivec2 kSmallestWindow{640, 360};
constexpr int kIconSide = 128;

// The SDL error is copied into the message first, because shutting the subsystem down may
// overwrite it. The shutdown has to happen here, since a constructor that throws never gets its
// destructor run.
[[noreturn]] void Refuse(std::string_view what) {
    const std::string reason = fmt::format("{} ({})", what, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(reason);
}

// The hints must be set before SDL_InitSubSystem, which is where SDL picks its video driver.
void StartVideo(bool offscreen) {
    // Fingers and the mouse are told apart here, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window to the front also count as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Naming a render driver makes SDL turn batching off by default, so it is asked for
    // explicitly.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (offscreen) {
        // SDL would otherwise catch SIGINT and SIGTERM and turn them into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // A hint of normal priority loses to an environment variable, so only the override beats a
        // SDL_VIDEODRIVER that is already set.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to itself SDL falls back on a driver that shows nothing, and the game would seem to
        // hang.
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        // SDL tries the names from left to right, so Wayland is used only when X11 cannot start.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("there is no display to open a window on");
}

}  // namespace

Window::Window(glm::ivec2 size, Form form, const Stages& stages) {
    StartVideo(form == Form::Offscreen);
    // An error thrown by a stage has to release what exists so far. During the first stage
    // `window` is still null, hence the test, and the renderer is made only after the second
    // stage.
    const auto tell = [this](const auto& stage, const auto&... facts) {
        if (!stage) return;
        try {
            stage(facts...);
        } catch (...) {
            if (window) SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw;
        }
    };
    tell(stages.displayOpened);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (form != Form::Offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (form == Form::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow("Kiforge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, flags);
    if (!window) Refuse("cannot open a window");
    if (form != Form::Offscreen) {
        SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    }
    // What an OpenGL device draws on, known before the device is made.
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    tell(stages.windowOpened, pixels);

    // With vsync each present waits for the display. The offscreen form has no display to wait
    // for, so it asks for none.
    renderer =
        SDL_CreateRenderer(window, -1, form == Form::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) Refuse("cannot draw with OpenGL");
    // SDL may start with text input already on, so it is switched off until something asks for
    // typing.
    SetTyping(false);
}

Window::~Window() {
    // The renderer draws on the window, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

std::vector<InputEvent> Window::Poll() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
    return events;
}

void Window::SetTyping(bool typing) {
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

// The picture is drawn at 128 by 128 and read straight from `svg`, which need only live through
// this call. SDL copies the surface it is given, so ours is freed at once. If the picture cannot
// be read, the old icon stays, and freeing a null surface does nothing.
void Window::SetIcon(const std::string& svg) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, kIconSide, kIconSide);
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    SDL_RWclose(source);
}

void Window::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

bool Window::IsKeyName(const std::string& name) {
    // SDL finds names without regard to case, so the way back demands the exact spelling: "space"
    // finds the key, but its name is "Space" and the answer is false. An unknown name leads to a
    // key whose name is empty, which is why an empty name is ruled out first.
    return !name.empty() && name == SDL_GetScancodeName(SDL_GetScancodeFromName(name.c_str()));
}

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
    case SDL_QUIT: events.push_back({Kind::Quit}); break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: events.push_back({Kind::Background}); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // Focus and restoring can arrive as separate events, and each checks the whole state.
            // Foreground may therefore be sent more than once in a row.
            if (IsInFront()) events.push_back({Kind::Foreground});
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: isStale = true; break;
        default: break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        events.push_back({.kind = event.button.state ? Kind::FingerDown : Kind::FingerUp,
                          .position = ToPixels(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        // Motion counts as a finger only while the left button is held; hovering sends nothing.
        if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
        events.push_back(
            {.kind = Kind::FingerMove, .position = ToPixels(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        events.push_back({.kind = Kind::Wheel,
                          .position = ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                          .wheel = event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateTouch(event, events); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event, events); break;
    case SDL_TEXTINPUT: events.push_back({.kind = Kind::Text, .text = event.text.text}); break;
    case SDL_DROPTEXT:
    case SDL_DROPFILE:
        // A link dropped on the window is the desktop's deep link into a running game.
        events.push_back({.kind = Kind::Link, .text = event.drop.file});
        // SDL leaves the dropped text to the receiver of the event, so it is freed here, after it
        // has been passed on.
        SDL_free(event.drop.file);
        break;
    default: break;
    }
}

void Window::TranslateKey(const SDL_Event& event, std::vector<InputEvent>& events) {
    const Kind kind = event.type == SDL_KEYUP ? Kind::KeyUp
                      : event.key.repeat      ? Kind::KeyRepeat
                                              : Kind::KeyDown;
    // Every F11 event stops here, but only the first press switches, so holding the key does not
    // flicker between the two modes.
    if (event.key.keysym.scancode != SDL_SCANCODE_F11) {
        events.push_back({.kind = kind, .text = SDL_GetScancodeName(event.key.keysym.scancode)});
    } else if (kind == Kind::KeyDown) {
        // The desktop fullscreen flag contains this bit, so the test recognises both kinds of
        // fullscreen.
        const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void Window::TranslateTouch(const SDL_Event& event, std::vector<InputEvent>& events) {
    // A laptop's touch pad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Numbers count up and are not reused: after fingers 1 and 2 have lifted, the next one is 3.
    if (event.type == SDL_FINGERDOWN) fingers[event.tfinger.fingerId] = nextFinger++;
    const auto finger = fingers.find(event.tfinger.fingerId);
    // A move or lift whose press was not recorded is dropped.
    if (finger == fingers.end()) return;

    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::FingerDown
                      : event.type == SDL_FINGERUP ? Kind::FingerUp
                                                   : Kind::FingerMove;
    // SDL gives touches as a share of the window, so 0.5 across 1920 pixels becomes 960.
    const glm::vec2 share{event.tfinger.x, event.tfinger.y};
    events.push_back({kind, finger->second, share * glm::vec2(PixelSize())});
    if (kind == Kind::FingerUp) fingers.erase(finger);
}

bool Window::IsInFront() const {
    // A minimised window may keep the focus, and a restored one may not have it yet.
    const Uint32 flags = SDL_GetWindowFlags(window);
    return (flags & SDL_WINDOW_INPUT_FOCUS) &&
           !(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

// The mouse is reported in window points, which are fewer than the pixels on a high-density
// display. With 1280 points across 2560 pixels, x = 100 becomes 200.
glm::vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(window, &points.x, &points.y);
    return glm::vec2(x, y) * glm::vec2(PixelSize()) / glm::vec2(points);
}
