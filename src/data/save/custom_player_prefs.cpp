/*
 * Converts flags, doubles and dates to the ints and texts of the plain store and back. Unreadable
 * text yields the caller's fallback.
 */
#include "data/save/custom_player_prefs.h"

#include <bit>
#include <cstdint>

#include "engine/base/parse.h"

namespace {

// A stored date is a count of ticks with the kind of time in its two top bits.
constexpr std::uint64_t kLocalBit = 1ull << 63;
// Keeps the low 62 bits, which drops both kind bits.
constexpr std::uint64_t kTicksMask = (1ull << 62) - 1;

}  // namespace

bool CustomPlayerPrefs::GetBool(std::string_view key, bool fallback) {
    const int otherwise = fallback ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE;
    // Any stored number but 1 reads as false, even when the fallback is true.
    return GetInt(key, otherwise) == BOOL_TRUE_INT_VALUE;
}

void CustomPlayerPrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE);
}

double CustomPlayerPrefs::GetDouble(std::string_view key, double fallback) {
    return Parse<double>(GetString(key)).value_or(fallback);
}

void CustomPlayerPrefs::SetDouble(std::string_view key, double value) {
    // 17 significant digits are enough to restore a double exactly.
    SetString(key, fmt::format("{:.17G}", value));
}

DateTime CustomPlayerPrefs::GetDateTime(std::string_view key, DateTime fallback) {
    const std::string text = GetString(key);
    if (text.empty()) return fallback;

    const std::optional<std::int64_t> number = Parse<std::int64_t>(text);
    // The text is a signed number, negative when the top bit is set, so its bits are reinterpreted
    // before masking.
    const auto bits = std::bit_cast<std::uint64_t>(number.value_or(0));
    const DateTime stored{static_cast<std::int64_t>(bits & kTicksMask)};
    if (!number || stored.ticks > DateTime::kMaxTicks) {
        Log::Warning("The saved date {} cannot be read", key);
        return fallback;
    }
    // With the top bit set the ticks are UTC and need converting; otherwise they are taken as they
    // stand.
    return bits & kLocalBit ? Calendar::ToLocal(stored) : stored;
}

void CustomPlayerPrefs::SetDateTime(std::string_view key, DateTime local) {
    // A UTC time of 5 ticks is stored as -9223372036854775803.
    const std::uint64_t bits = static_cast<std::uint64_t>(Calendar::ToUtc(local).ticks) | kLocalBit;
    SetString(key, fmt::to_string(std::bit_cast<std::int64_t>(bits)));
}
