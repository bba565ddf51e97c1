/*
 * Remembers where a number stands in a text, so that Replace can put another there and keep what
 * surrounds it; both need the same text, as `begin` and `end` are offsets into it.
 */
#include "engine/ui/type/number_in_text.h"

#include <fmt/format.h>

#include "engine/base/parse.h"

std::optional<NumberInText> NumberInText::Find(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    std::size_t begin = text.find_first_of("<0123456789");
    while (begin != text.npos && text[begin] == '<') {
        // Goes on behind the tag. A '<' that is never closed ends the search with nothing found.
        begin = text.find_first_of("<0123456789", text.find('>', begin));
    }
    if (begin == text.npos) return std::nullopt;

    const auto endOfDigits = [&](std::size_t from) {
        return std::min(text.size(), text.find_first_not_of(kDigits, from));
    };
    // A dot belongs to the number only if exactly three digits follow: 1.234.567 is read whole,
    // while 1.25 and 1.2345 end after the 1.
    std::size_t end = endOfDigits(begin);
    while (text.substr(end).starts_with('.') && endOfDigits(end + 1) == end + 4) end += 4;
    const std::string_view written = text.substr(begin, end - begin);
    const auto value = Parse<std::int64_t>(ReplaceAll(written, ".", ""));
    if (!value) return std::nullopt;
    return NumberInText{*value, begin, end, Contains(written, ".")};
}

std::string NumberInText::Replace(std::string_view text, std::int64_t number) const {
    std::string digits = std::to_string(number);
    // Works from the right: 1234567 becomes 1234.567, then 1.234.567.
    for (std::size_t at = digits.size(); grouped && at > 3; at -= 3) digits.insert(at - 3, ".");
    return fmt::format("{}{}{}", text.substr(0, begin), digits, text.substr(end));
}
