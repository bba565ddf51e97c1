#pragma once

#include <string>
#include <vector>

class GameObject;

/// What is wrong with the shown widgets on and below `screen` at the canvas's present size, one
/// line each: cut, overlapping or missing text, a missing glyph, a button off the screen or too
/// small. Cells that are scrolled out of view are checked too. It needs no window.
std::vector<std::string> LintScreen(GameObject& screen);
