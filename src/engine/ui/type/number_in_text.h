#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The first whole number in a text, outside its tags, with dots between its thousands or without.
struct NumberInText {
    static std::optional<NumberInText> Find(std::string_view text);
    /// The same text with another number, written the same way.
    std::string Replace(std::string_view text, std::int64_t number) const;

    std::int64_t value = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool grouped = false;
};
