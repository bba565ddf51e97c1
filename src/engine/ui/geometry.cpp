/*
 * Reads sizes, margins, places and flows from layout text, and returns whether the text was
 * understood. Keywords become numbers by their position in a word list, so the order of each list
 * must match the enumeration or grid that it stands for.
 */
#include "engine/ui/geometry.h"

#include <algorithm>
#include <vector>

#include "engine/base/parse.h"

int KeywordIndex(std::string_view text, std::string_view keywords) {
    const std::vector<std::string_view> words = Words(keywords);
    const auto found = std::ranges::find(words, text);
    return found == words.end() ? -1 : static_cast<int>(found - words.begin());
}

bool ParseText(std::string_view text, Length& value) {
    if (text == "auto" || text == "fill") {
        value = {text == "auto" ? Length::Kind::Auto : Length::Kind::Fill};
        return true;
    }
    const bool isShare = text.ends_with('%');
    // The percent sign is cut off before parsing: "40%" becomes a share of 0.4, and "120" a fixed
    // 120.
    const std::optional<float> number =
        Parse<float>(text.substr(0, text.size() - (isShare ? 1 : 0)));
    if (number)
        value = isShare ? Length{Length::Kind::Share, *number / 100} : Length::Pixels(*number);
    return number.has_value();
}

bool ParseText(std::string_view text, Extent& value) {
    const std::vector<std::string_view> words = Words(text);
    // A single word is both front and back, and so sets width and height alike.
    return (words.size() == 1 || words.size() == 2) && ParseText(words.front(), value.width) &&
           ParseText(words.back(), value.height);
}

bool ParseText(std::string_view text, Edges& value) {
    std::vector<float> numbers;
    if (!ParseText(text, numbers) || numbers.empty()) return false;
    // The index wraps round, so "10 20" is read as 10 20 10 20: left and right get 10, top and
    // bottom 20.
    const auto at = [&](std::size_t i) { return numbers[i % numbers.size()]; };
    value = {{at(0), at(1)}, {at(2), at(3)}};
    return numbers.size() <= 2 || numbers.size() == 4;
}

bool ParseText(std::string_view text, Spot& value) {
    const int index = KeywordIndex(
        text, "top-left top top-right left center right bottom-left bottom bottom-right");
    if (index < 0) return ParseText(text, value.at);
    // The names fill a grid of three by three, row by row: "right" has index 5, so row 1 and
    // column 2, which gives (1, 0.5).
    const int row = index / 3;
    value.at = Vec2(index % 3, row) / 2.f;
    return true;
}

bool ParseText(std::string_view text, Flow& value) {
    return ParseKeyword(text, "stack row column grid", value);
}
