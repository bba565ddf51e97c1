/*
 * Reads a coat from text by cutting marks off both ends until only the colour or tone name is
 * left, and derives colours from others. A coat that names a tone is resolved later, against the
 * tones in force when it is painted.
 */
#include "engine/draw/tones.h"

#include <algorithm>

#include "engine/base/parse.h"

namespace {
// The order must match Tone, since a name's index is cast straight to it.
constexpr std::array<std::string_view, 7> kToneNames{"deep",  "bright", "pale",   "top",
                                                     "upper", "lower",  "horizon"};

/// Cuts `mark` and the number behind it off the end of `text`, if they are there.
bool TakeSuffix(std::string_view& text, char mark, float& number) {
    const auto at = text.find(mark);
    // A missing mark is no failure: the number keeps the default that the caller gave it.
    if (at == std::string_view::npos) return true;
    const std::string_view digits = text.substr(at + 1);
    text = text.substr(0, at);
    return ParseText(digits, number);
}
}  // namespace

Palette Tones::ToPalette() const {
    using enum Tone;
    const Tones& of = *this;
    return Palette()
        .Main(of[Deep])
        .Glow(of[Bright])
        .Sky(of[Top], of[Upper], of[Lower], of[Horizon]);
}

Color DeepOf(Color bright) {
    constexpr float kWeakerChannels = 0.45f;
    // Green alone looks far lighter than red or blue, so it must give way too.
    constexpr float kStrongGreen = 0.66f;
    const float most = std::max({bright.r, bright.g, bright.b});
    Color deep = (bright * kWeakerChannels).WithAlpha(bright.a);
    // Ties go to blue, then red. Yellow (1, 1, 0) becomes (1, 0.45, 0), an orange red.
    if (bright.b == most) {
        deep.b = most;
    } else if (bright.r == most) {
        deep.r = most;
    } else {
        deep.g = most * kStrongGreen;
    }
    return deep;
}

bool ParseText(std::string_view text, Coat& value) {
    value = {};
    if (text.starts_with('+')) {
        value.blend = Blend::Add;
        text.remove_prefix(1);
    }
    float alpha = 1;
    if (!TakeSuffix(text, '@', alpha) || !TakeSuffix(text, '*', value.size)) return false;
    if (const auto* name = std::ranges::find(kToneNames, text); name != kToneNames.end()) {
        value.tone = static_cast<Tone>(name - kToneNames.begin());
    } else if (!ParseText(text, value.color)) {
        return false;
    }
    value.color.a *= alpha;
    return true;
}
