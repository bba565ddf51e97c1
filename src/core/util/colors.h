#pragma once

#include <string>

#include "engine/base/color.h"

class Component;
class Drawable;

namespace ColorExtensions {

/// "#RRGGBB", as text markup takes it.
std::string ToHex(Color color);

/// Fades a skeleton in or out by a tenth every 0.1 s, on `host`; with `isOnSet`, hides it at once.
void DoChangeAlphaSkeleton(Drawable& skeleton, Component& host, bool isUp, bool isOnSet);

}  // namespace ColorExtensions
