#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    // The fields of a clock face: whole days, then what is left of each larger unit.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a calendar clock, in ticks since the start of year 1. It carries no zone.
struct DateTime {
    /// The last tick of year 9999. Arithmetic stays within 0..kMaxTicks.
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    std::int64_t ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0);
    /// Reads what `ToString` writes.
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime UnixEpoch() { return From(1970, 1, 1); }

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 for the first of January.
    int DayOfYear() const;
    /// 0 for Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    /// The midnight that began this day.
    DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
    /// "2027-03-10T12:00:00".
    std::string ToString() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

/// The calendar clock: the machine's, or a pinned one that moves only with the logic steps.
namespace Calendar {
/// Local time.
DateTime Now();
DateTime UtcNow();
DateTime ToUtc(DateTime local);
DateTime ToLocal(DateTime utc);

/// Sets the local time and leaves the machine's clock and zone behind.
void Pin(DateTime local, TimeSpan utcOffset = {});
void Unpin();
/// Moves a pinned clock on by one step's real time.
void Advance(TimeSpan span);
}  // namespace Calendar
