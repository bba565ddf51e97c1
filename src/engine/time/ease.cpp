/*
 * Picks the tweeny curve for an ease and runs it from 0 to 1 at the given share of time.
 */
#include "engine/time/ease.h"

#include <cstdint>

#include <tweeny/easing.h>

float Eased(Ease ease, float t) {
    // Both ends are returned exactly, whatever the curve: Tween::Value compares with 1 to land on
    // its target without rounding. In between, the Back and Elastic curves can leave 0..1, so a
    // setter may receive values beyond the start or the target.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using tweeny::easing;
    const auto along = [t](const auto& curve) { return curve.run(t, 0.f, 1.f); };
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return along(easing::quadraticInEasing{});
    case Ease::OutQuad: return along(easing::quadraticOutEasing{});
    case Ease::InOutQuad: return along(easing::quadraticInOutEasing{});
    case Ease::InCubic: return along(easing::cubicInEasing{});
    case Ease::OutCubic: return along(easing::cubicOutEasing{});
    case Ease::InOutCubic: return along(easing::cubicInOutEasing{});
    case Ease::InSine: return along(easing::sinusoidalInEasing{});
    case Ease::OutSine: return along(easing::sinusoidalOutEasing{});
    case Ease::InOutSine: return along(easing::sinusoidalInOutEasing{});
    case Ease::OutExpo: return along(easing::exponentialOutEasing{});
    case Ease::InBack: return along(easing::backInEasing{});
    case Ease::OutBack: return along(easing::backOutEasing{});
    case Ease::OutElastic: return along(easing::elasticOutEasing{});
    case Ease::OutBounce: return along(easing::bounceOutEasing{});
    }
    return t;
}
