/*
 * Reads values from text for the Parse templates and attribute types. The number overloads share
 * ParseNumber, which writes its result only on success, and Vec2 and Color build on it. Numbers
 * are trimmed first, while booleans, strings and colours are taken exactly as given.
 */
#include "engine/base/parse.h"

#include <charconv>
#include <utility>

namespace {
// A new colour in Colors can be used by name only once it is listed here.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Colors::kWhite},   {"black", Colors::kBlack}, {"clear", Colors::kClear},
    {"ink", Colors::kInk},       {"well", Colors::kWell},   {"violet", Colors::kViolet},
    {"quiet", Colors::kQuiet},   {"gold", Colors::kGold},   {"yellow", Colors::kYellow},
    {"orange", Colors::kOrange}, {"green", Colors::kGreen}, {"blue", Colors::kBlue},
    {"cyan", Colors::kCyan},     {"red", Colors::kRed},     {"purple", Colors::kPurple},
};

template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is removed; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number parsed{};
    const char* end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end is given
    const auto result = std::from_chars(text.data(), end, parsed, base...);
    // Refuses overflow, an empty text and leftovers such as "12px". from_chars also reads "inf"
    // and "nan", which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}
}  // namespace

bool ParseText(std::string_view text, bool& value) {
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

bool ParseText(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool ParseText(std::string_view text, std::int64_t& value) {
    return ParseNumber(text, value);
}

bool ParseText(std::string_view text, std::uint64_t& value) {
    return ParseNumber(text, value);
}

bool ParseText(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool ParseText(std::string_view text, double& value) {
    return ParseNumber(text, value);
}

bool ParseText(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseText(std::string_view text, Vec2& value) {
    text = Trim(text);
    const size_t gap = text.find(' ');
    // "3" sets both parts and "3 4" one each; "1 2 3" fails on its leftover. If y fails, x has
    // already been changed.
    return ParseText(text.substr(0, gap), value.x) &&
           ParseText(gap == std::string_view::npos ? text : text.substr(gap), value.y);
}

bool ParseText(std::string_view text, Color& value) {
    if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
        std::uint32_t bits = 0;
        if (!ParseNumber(text.substr(1), bits, 16)) return false;
        // "#FFB81F80" fills all 32 bits: the upper 24 are the colour and the last byte, 128, gives
        // an alpha of about 0.5.
        value = text.size() == 7 ? Color::Hex(bits)
                                 : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
        return true;
    }
    for (const auto& [name, color] : kNamedColors) {
        if (name != text) continue;
        value = color;
        return true;
    }
    return false;
}
