#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The members of an enumeration, read from the text of its declaration.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumInfo(std::string_view declaration);

    const std::vector<Member>& Members() const { return members; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members;
};

/// Declares, at namespace scope, an enumeration of any length whose names are known at run time:
/// `NAMED_ENUM(Rank, C, B, A = 5, S);`. An explicit value must be a decimal literal.
#define NAMED_ENUM(Type, ...)                     \
    enum class Type : int;                        \
    inline const EnumInfo& DescribeEnum(Type) {   \
        static const EnumInfo info(#__VA_ARGS__); \
        return info;                              \
    }                                             \
    enum class Type : int { __VA_ARGS__ }

template <class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

template <class E>
    requires std::is_enum_v<E>
constexpr int ToIndex(E value) {
    return static_cast<int>(value);
}

/// The member's name, or an empty text for a value that has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return DescribeEnum(value).NameOf(ToIndex(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : DescribeEnum(E{}).Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}
