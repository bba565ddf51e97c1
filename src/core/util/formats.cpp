#include "core/util/formats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/base/math.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"

namespace {

/// Halves go away from zero, as a player would round them; `fmt` alone would pick the even digit.
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10., decimals);
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0. : rounded, decimals);
}

/// At most two decimals, with no trailing zeros. A float is rounded to its first seven digits
/// and then to the hundredth, halves up: 1.005, which a float holds as 1.00499..., gives "1.01".
std::string UpToTwoDecimals(float value) {
    if (!(value >= 0 && value < 1000)) return Fixed(value, 2);
    const std::string scientific = fmt::format("{:.6e}", value);  // "d.dddddde+xx"
    const std::int64_t digits = std::stoll(scientific.substr(0, 1) + scientific.substr(2, 6));
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    std::int64_t divisor = 1;
    for (int i = exponent; i < 4; ++i) divisor *= 10;
    const std::int64_t hundredths = (digits + divisor / 2) / divisor;
    std::string text = std::to_string(hundredths / 100);
    if (const auto rest = hundredths % 100; rest != 0) {
        text += fmt::format(".{:02}", rest);
        if (text.ends_with('0')) text.pop_back();
    }
    return text;
}

/// K, M, B, T, then aa to zz. A float runs out long before the letters do.
std::string ThousandsSuffix(int divisions) {
    constexpr std::string_view kNamed = "KMBT";
    if (divisions <= std::ssize(kNamed)) return {kNamed[divisions - 1]};
    return std::string(2, static_cast<char>('a' + divisions - 1 - std::ssize(kNamed)));
}

TimeSpan NotNegative(TimeSpan span) {
    return std::max(span, TimeSpan{});
}

}  // namespace

namespace Core::Util::Utils {

std::string GroupDigits(std::string digits, char separator) {
    const int first = digits.starts_with('-') ? 1 : 0;
    for (auto at = std::ssize(digits) - 3; at > first; at -= 3) digits.insert(at, 1, separator);
    return digits;
}

std::string formatStringWithDot(double value) {
    return GroupDigits(Fixed(value, 0), '.');
}

std::string formatStringWithDot(std::string_view text) {
    const auto value = Parse<int>(Trim(text));
    return value ? formatStringWithDot(*value) : "";
}

std::string TwoDecimals(float value) {
    // A float times 100 is exact in double precision, so rounding that to a whole number, halves
    // to the even one, rounds the float's own decimal value as the formatter does.
    const double hundredths = std::nearbyint(static_cast<double>(value) * 100);
    if (!(std::abs(hundredths) < 1e15)) return fmt::format("{:.2f}", value);
    const auto whole = static_cast<std::int64_t>(std::abs(hundredths));
    std::string text = std::signbit(value) ? "-" : "";
    text += std::to_string(whole / 100);
    text += '.';
    text += static_cast<char>('0' + whole / 10 % 10);
    text += static_cast<char>('0' + whole % 10);
    return text;
}

std::string ToShortFormat(float value) {
    if (value < 1000 || !std::isfinite(value)) return Fixed(value, 0);
    int divisions = 0;
    for (; value >= 1000; ++divisions) value *= 0.001f;
    return UpToTwoDecimals(value) + ThousandsSuffix(divisions);
}

std::string GetCompactNumber(double value) {
    if (value < 1e3) return std::to_string(FloorToInt(value));
    const int divisions = value < 1e6 ? 1 : value < 1e9 ? 2 : 3;
    return Fixed(value / std::pow(1e3, divisions), 1) + ThousandsSuffix(divisions);
}

std::string ConvertMoney(int gold) {
    if (gold > 1'000'000) return FloatText(static_cast<float>(gold) / 1e6f) + " M";
    if (gold > 10'000 && gold < 1'000'000) return FloatText(static_cast<float>(gold) / 1e3f) + " K";
    return std::to_string(gold);
}

std::string ConvertLongtoString(std::int64_t number) {
    return GroupDigits(std::to_string(number), ',');
}

std::string ConvertToMoneyString(std::string_view text) {
    return GroupDigits(std::string(text), '.');
}

}  // namespace Core::Util::Utils

namespace TimeSpanExtensions {

std::string ToHHMMSS(TimeSpan span) {
    span = NotNegative(span);
    return ValueExtensions::ConvertFormatTimer(span.Hours(), span.Minutes(), span.Seconds());
}

std::string ToHHMM(TimeSpan span) {
    span = NotNegative(span);
    return fmt::format("{:02}:{:02}", span.Hours(), span.Minutes());
}

std::string ToMMSS(TimeSpan span) {
    span = NotNegative(span);
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string ToTimerString(TimeSpan span) {
    return fmt::format("{:02}:{:02}", span.Hours() * 60 + span.Minutes(), span.Seconds());
}

std::string ToShortTimeString(TimeSpan span) {
    return fmt::format("{}:{:02}:{:02}", span.Days() * 24 + span.Hours(), span.Minutes(),
                       span.Seconds());
}

}  // namespace TimeSpanExtensions

namespace ValueExtensions {

int ConvertTimerHour(float seconds) {
    return ToInt(seconds / 3600) % 24;
}

int ConvertTimerMinutes(float seconds) {
    return ToInt(seconds / 60) % 60;
}

int ConvertTimerSecond(float seconds) {
    return ToInt(std::fmod(seconds, 60.f));
}

std::string ConvertFormatTimer(int hours, int minutes, int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace ValueExtensions
