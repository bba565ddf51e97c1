/*
 * Cuts, joins and converts text. Trim, Split and Words return views into the caller's text, which
 * must outlive them, while the other functions that give text build new strings. The Utf8
 * functions that work on whole strings decode to one char32_t per character, work on those, and
 * encode again where they return text.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>

#include <fmt/format.h>

namespace {
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

locale_t UnicodeLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

// Maps one character to one, so the number of characters stays, though the number of bytes may
// change.
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = Utf8::Decode(text);
    std::ranges::transform(characters, characters.begin(), map);
    return Utf8::Encode(characters);
}
}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    // Both searches find something here, since the text has at least one character that is not
    // white space.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The rest after the last separator is added below the loop, so "a,,b" gives "a", "" and "b",
    // and an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // After Trim the text starts with a word, so each round takes at least one character. For
        // the last word the search gives npos, and substr then takes all that is left.
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever. What was put in is not searched again, so
    // replacing "a" with "aa" ends.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string FloatText(float value) {
    // Negative zero also equals 0, and would otherwise print as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones of the first byte give the length: 0 for ASCII, 2 to 4 for a longer
        // character, 1 for a stray trailing byte. The bytes C3 A9 have length 2 and start with 3,
        // then become 3 << 6 | 0x29 = 0xE9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> length);
        int read = 1;
        // Stops before a byte that does not continue the character, so that byte is read as the
        // next lead: C3 41 gives U+FFFD and then "A".
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (static_cast<unsigned char>(text[at++]) & 0x3FU);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters.push_back(whole && character <= 0x10FFFF ? character : kReplacement);
    }
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // The number of bytes after the lead: 0xE9 needs one, and is written as 0xC0 | 3 and 0x80
        // | 0x29.
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
        text.push_back(static_cast<char>(kLeads[trailing] | character >> (6 * trailing)));
        for (int i = trailing - 1; i >= 0; --i) {
            text.push_back(static_cast<char>(0x80 | (character >> (6 * i) & 0x3F)));
        }
    }
    return text;
}

size_t Utf8::Length(std::string_view text) {
    return Decode(text).size();
}

std::string Utf8::Prefix(std::string_view text, size_t count) {
    return Encode(Decode(text).substr(0, count));
}

char32_t Utf8::ToUpper(char32_t character) {
    return towupper_l(character, UnicodeLocale());
}

char32_t Utf8::ToLower(char32_t character) {
    return towlower_l(character, UnicodeLocale());
}

bool Utf8::IsLetterOrDigit(char32_t character) {
    return iswalnum_l(character, UnicodeLocale()) != 0;
}

std::string Utf8::ToUpper(std::string_view text) {
    // The parameter type of MapCharacters picks the overload for a single character, not this one.
    return MapCharacters(text, ToUpper);
}

std::string Utf8::ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}
