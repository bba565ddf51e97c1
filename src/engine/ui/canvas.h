#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

class Control;
class Painter;
class Widget;

/// All that the screens show, and the player's way in. Every widget with no widget above it is laid
/// out in the whole canvas, which is at least 1280x720 design pixels and takes the window's shape.
/// There is no screen stack: tree order is draw order, and the topmost widget alone gets a touch.
namespace Canvas {
inline constexpr Vec2 kDesignSize{1280, 720};

/// Tells it the size of the window, in pixels.
void Resize(Vec2 pixels);
/// In design pixels, like every point below.
Vec2 Size();
Vec2 FromPixels(Vec2 pixel);
void Draw(Painter& painter);
/// Whether a page covers the whole window, so that the world need not be drawn.
bool HidesWorld();

// Input is queued, and delivered by `Step`, which must run at the start of every logic step. What
// goes down and up within one step is held for that step and lifted in the next.

void FingerDown(int finger, Vec2 point);
void FingerMove(int finger, Vec2 point);
void FingerUp(int finger, Vec2 point);
/// Positive notches scroll towards the start.
void Wheel(Vec2 point, float notches);
/// Keys go by their scancodes' names: "J", "Space", "Escape", "Left", "Return", "Backspace". A key
/// presses the topmost uncovered control that has it as a `hotkey`, and clicks on its way down.
void KeyDown(std::string_view key);
void KeyUp(std::string_view key);
void TypeText(std::string_view utf8);
/// Lifts every finger and key without a click, as when the window loses the focus.
void ReleaseAll();
void Step();
/// Whether a text input is being edited, and so wants the letters.
bool IsTyping();

// For tools that play the game.

/// The widget that a touch there would end on, and the control that it would work; either may be
/// none.
Widget* WidgetAt(Vec2 point);
Control* ControlAt(Vec2 point);
/// Scrolls every list above the widget so that it shows.
void ScrollIntoView(Widget& widget);
/// Every active widget in tree order, those scrolled out of view included.
std::vector<Widget*> ShownWidgets();
}  // namespace Canvas
