/*
 * Converts tick counts to calendar fields and back, and supplies the current time. Days run from 1
 * January of year 1 and are shifted to the Unix epoch wherever std::chrono takes over. One
 * optional pinned clock, shared by the functions here, replaces both the system clock and the zone
 * offset while it is set.
 */
#include "engine/time/calendar.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/base/math.h"
#include "engine/base/parse.h"

namespace {
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;

struct PinnedClock {
    DateTime utc;
    TimeSpan offset;
};
std::optional<PinnedClock> pinned;

std::chrono::year_month_day CivilDate(DateTime time) {
    const std::chrono::days days(time.ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch);
    return std::chrono::sys_days(days);
}

TimeSpan OffsetAt(DateTime utc) {
    if (pinned) return pinned->offset;
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}
}  // namespace

// The clamp limits a span to the length of the calendar, so adding it to a DateTime in range
// cannot overflow 64 bits before operator+ clamps the sum.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::clamp(RoundToInt<std::int64_t>(seconds * kTicksPerSecond), -DateTime::kMaxTicks,
                       DateTime::kMaxTicks)};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const std::int64_t days = date.time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return {(((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != std::string_view("2027-03-10T12:00:00").size()) return std::nullopt;
    const auto field = [text](size_t at, size_t length) {
        return std::max(0, ::Parse<int>(text.substr(at, length)).value_or(0));
    };
    // A field that does not parse counts as 0, and the month is forced to a real one for From.
    // 2027-02-30 becomes 2 March here, so it prints differently and is refused.
    const DateTime time = From(std::max(1, field(0, 4)), std::clamp(field(5, 2), 1, 12),
                               field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // Printing it back refuses wrong separators and impossible dates alike.
    return time.ticks >= 0 && time.ToString() == text ? std::optional(time) : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - From(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                       time.Minutes(), time.Seconds());
}

DateTime DateTime::operator+(TimeSpan span) const {
    return {std::clamp<std::int64_t>(ticks + span.ticks, 0, kMaxTicks)};
}

DateTime Calendar::Now() {
    return ToLocal(UtcNow());
}

DateTime Calendar::UtcNow() {
    if (pinned) return pinned->utc;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

// The offset depends on the UTC instant, so a first guess treats the local time as UTC. Where a
// zone goes from +1 to +2 hours at 01:00 UTC, local 01:30 first gets +2 and the guess 23:30; the
// offset there is +1, which gives 00:30.
DateTime Calendar::ToUtc(DateTime local) {
    const DateTime guess = local + TimeSpan{-OffsetAt(local).ticks};
    return local + TimeSpan{-OffsetAt(guess).ticks};
}

DateTime Calendar::ToLocal(DateTime utc) {
    return utc + OffsetAt(utc);
}

// Stores UTC: 12:00 with an offset of 2 hours is kept as 10:00, and ToLocal adds the offset back.
void Calendar::Pin(DateTime local, TimeSpan utcOffset) {
    pinned = {local + TimeSpan{-utcOffset.ticks}, utcOffset};
}

void Calendar::Unpin() {
    pinned.reset();
}

// Does nothing while the machine's clock is in use.
void Calendar::Advance(TimeSpan span) {
    if (pinned) pinned->utc = pinned->utc + span;
}
