/*
 * Writes colours as markup text and fades a drawable's alpha, at once or as a sequence on a host
 * component.
 */
#include "core/util/colors.h"

#include <fmt/format.h>

#include "engine/draw/drawable.h"

namespace ColorExtensions {
namespace {

constexpr float kAlphaStep = 0.1f;
constexpr float kStepSeconds = 0.1f;

Sequence IEChangeAlpha(Ref<Drawable> skeleton, bool isUp) {
    float alpha = skeleton->tint.a;
    while (skeleton && (isUp ? skeleton->tint.a < 1 : skeleton->tint.a > 0)) {
        // Clamping makes the last step land on exactly 0 or 1, which ends the loop.
        alpha = Clamp01(alpha + (isUp ? kAlphaStep : -kAlphaStep));
        // The whole tint is replaced, so a colour other than white is gone after the first step.
        skeleton->tint = Colors::kWhite.WithAlpha(alpha);
        co_await Seconds{kStepSeconds};
    }
}

}  // namespace

std::string ToHex(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void DoChangeAlphaSkeleton(Drawable& skeleton, Component& host, bool isUp, bool isOnSet) {
    if (isOnSet) {
        skeleton.tint.a = 0;
    } else {
        host.StartSequence(IEChangeAlpha(skeleton, isUp));
    }
}

}  // namespace ColorExtensions
