#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// A hash map with text keys that can be searched without making a `std::string`.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The shortest text of a float with at most 7 significant digits: 0.6f * 100 prints as "60".
std::string FloatText(float value);

/// UTF-8 text by character. Broken bytes read as U+FFFD. Case follows one fixed locale.
namespace Utf8 {
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
size_t Length(std::string_view text);
/// The first `count` characters.
std::string Prefix(std::string_view text, size_t count);
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
bool IsLetterOrDigit(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
}  // namespace Utf8
