#pragma once

// All of `Utils`, the game's small free functions.

// IWYU pragma: begin_exports
#include "core/util/formats.h"
#include "core/util/geometry.h"
#include "core/util/objects.h"
#include "core/util/random_tools.h"
#include "core/util/text_utils.h"
// IWYU pragma: end_exports
