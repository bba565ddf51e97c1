#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

// Values from text, in one fixed locale. The whole text must be used, or the answer is false.
// An overload of `ParseText` for any other type lets blueprints hold that type as an attribute.

bool ParseText(std::string_view text, bool& value);
bool ParseText(std::string_view text, int& value);
bool ParseText(std::string_view text, std::int64_t& value);
bool ParseText(std::string_view text, std::uint64_t& value);
bool ParseText(std::string_view text, float& value);
bool ParseText(std::string_view text, double& value);
bool ParseText(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseText(std::string_view text, Vec2& value);
/// "#RRGGBB", "#RRGGBBAA" or a name of `Colors` such as "gold".
bool ParseText(std::string_view text, Color& value);

/// Whether the text alone decides what `ParseText` makes of it, whatever the value held before and
/// whatever the game's state. Such values may be parsed once and kept. Say so beside an overload.
template <class T>
inline constexpr bool kParsedFromTextAlone = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <>
inline constexpr bool kParsedFromTextAlone<Vec2> = true;
template <>
inline constexpr bool kParsedFromTextAlone<Color> = true;
template <class T>
inline constexpr bool kParsedFromTextAlone<std::optional<T>> = kParsedFromTextAlone<T>;
template <class T>
inline constexpr bool kParsedFromTextAlone<std::vector<T>> = kParsedFromTextAlone<T>;

template <NamedEnum E>
bool ParseText(std::string_view text, E& value) {
    const std::optional<E> member = ParseEnum<E>(text);
    if (member) value = *member;
    return member.has_value();
}

template <class T>
bool ParseText(std::string_view text, std::optional<T>& value) {
    return ParseText(text, value.emplace());
}

/// Values separated by white space.
template <class T>
bool ParseText(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : Words(text)) {
        if (!ParseText(word, values.emplace_back())) return false;
    }
    return true;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    return ParseText(text, value) ? std::optional<T>(std::move(value)) : std::nullopt;
}
