#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/calendar.h"

namespace Core::Util::Utils {

/// Puts `separator` before every third character from the right; a leading minus does not count.
std::string GroupDigits(std::string digits, char separator);

/// How every amount is shown: 1234567 gives "1.234.567".
template <std::integral Int>
std::string formatStringWithDot(Int value) {
    return GroupDigits(std::to_string(value), '.');
}
/// Rounded to a whole number first.
std::string formatStringWithDot(double value);
/// Empty unless the text is an `int`.
std::string formatStringWithDot(std::string_view text);

/// The text of `fmt::format("{:.2f}", value)`, made without the general formatter: a cool-down's
/// count is written anew every step.
std::string TwoDecimals(float value);
/// At most two decimals and a suffix for each factor of 1000: "1.5K", "2M", "1T", "3.25aa".
std::string ToShortFormat(float value);
/// From 1000 on, exactly one decimal and K, M or B: "1.0B".
std::string GetCompactNumber(double value);
/// "15 K" above ten thousand, "1.5 M" above a million.
std::string ConvertMoney(int gold);
/// "1,234,567".
std::string ConvertLongtoString(std::int64_t number);
std::string ConvertToMoneyString(std::string_view text);

}  // namespace Core::Util::Utils

namespace Utils = Core::Util::Utils;

/// Clock faces of a span. The first three drop whole days and show zeros for a span that is over.
namespace TimeSpanExtensions {

std::string ToHHMMSS(TimeSpan span);
std::string ToHHMM(TimeSpan span);
std::string ToMMSS(TimeSpan span);
/// Hours are counted into the minutes: "123:04".
std::string ToTimerString(TimeSpan span);
/// Days are counted into the hours: "26:03:04".
std::string ToShortTimeString(TimeSpan span);

}  // namespace TimeSpanExtensions

/// The fields of a clock face, from a number of seconds.
namespace ValueExtensions {

int ConvertTimerHour(float seconds);
int ConvertTimerMinutes(float seconds);
int ConvertTimerSecond(float seconds);
std::string ConvertFormatTimer(int hours, int minutes, int seconds);

}  // namespace ValueExtensions
