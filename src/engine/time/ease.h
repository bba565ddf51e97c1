#pragma once

#include "engine/base/enum.h"

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
           InOutSine, OutExpo, InBack, OutBack, OutElastic, OutBounce);

/// Maps the share of the time, clamped to 0..1, to the share of the way.
float Eased(Ease ease, float t);
