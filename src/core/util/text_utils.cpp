/*
 * Reads numbers and flags from text, checks it and rewrites it. The readers in `Utils` trim first
 * and fall back to 0 or false, while the parsers in `StringExtensions` pass the text on untrimmed
 * and let the caller name the fallback. Changes of letter case go through whole decoded
 * characters, whereas the digit and removal helpers work on bytes.
 */
#include "core/util/text_utils.h"

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"
#include "platform/prefs.h"

namespace Core::Util::Utils {

bool IsBool(std::string_view text) {
    return Utf8::ToLower(Trim(text)) == "true";
}

bool IsInt(std::string_view text) {
    return Parse<int>(Trim(text)).has_value();
}

bool IsFloat(std::string_view text) {
    return Parse<float>(Trim(text)).has_value();
}

bool IsDouble(std::string_view text) {
    return Parse<double>(Trim(text)).has_value();
}

// An unreadable text and a written 0 both give 0 here; `IsInt` tells them apart.
int GetInt(std::string_view text) {
    return Parse<int>(Trim(text)).value_or(0);
}

std::int64_t GetLong(std::string_view text) {
    return Parse<std::int64_t>(Trim(text)).value_or(0);
}

float GetFloat(std::string_view text) {
    return Parse<float>(Trim(text)).value_or(0);
}

double GetDouble(std::string_view text) {
    return Parse<double>(Trim(text)).value_or(0);
}

void GetStringToInt(std::string_view text, int& a, int& b, int& c) {
    if (text.empty()) return;
    const auto pieces = Split(text, '-');
    if (pieces.size() < 3) {
        // The outputs are still untouched at this point, so a caller that catches the error keeps
        // its old values.
        const std::invalid_argument error("not three numbers: " + std::string(text));
        Log::Error("{}", error.what());
        throw error;
    }
    // Each piece is read on its own, so "5-x-7" gives 5, 0 and 7. Pieces after the third are
    // ignored.
    a = GetInt(pieces[0]);
    b = GetInt(pieces[1]);
    c = GetInt(pieces[2]);
}

int GetObsPref(std::string_view key) {
    return ObscuredPrefs::GetInt(key);
}

bool HasSpecialCharacter(std::string_view text) {
    return !std::ranges::all_of(Utf8::Decode(text), Utf8::IsLetterOrDigit);
}

std::string CapitalizeFirstLetter(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    if (!characters.empty()) characters[0] = Utf8::ToUpper(characters[0]);
    return Utf8::Encode(characters);
}

bool IsValidEmail(std::string_view text) {
    // No address is longer, and the matcher needs stack for every character.
    constexpr size_t kLongestAddress = 254;
    static const std::string run = R"([\w!#$%&'*+/=?^`{|}~-]+)";
    // Built once, on the first call. A domain given by name has to end in two to four letters.
    static const std::regex address(run + R"((\.)" + run +
                                    R"()*@(([\w-]+\.)+[a-zA-Z]{2,4}|(\d{1,3}\.){3}\d{1,3}))");
    return text.size() <= kLongestAddress && std::regex_match(text.begin(), text.end(), address);
}

}  // namespace Core::Util::Utils

namespace StringExtensions {
namespace {

std::string ShortenDigits(std::string_view digits) {
    if (digits.size() <= 3) return std::string(digits);
    const bool millions = digits.size() >= 7;
    // Digits are cut, not rounded, and a decimal appears only behind one or two kept digits,
    // unless it is 0: "1999" gives "1.9k", "1000" gives "1k" and "123456" gives "123k".
    const size_t kept = digits.size() - (millions ? 6 : 3);
    std::string text(digits.substr(0, kept));
    if (kept <= 2 && digits[kept] != '0') text += {'.', digits[kept]};
    return text + (millions ? 'M' : 'k');
}

}  // namespace

std::string GetShortNumberForm(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    std::string shortened;
    while (!text.empty()) {
        // Each pass takes the plain text up to the next digit and then the whole run of digits.
        // Without a digit both ends fall on the end of the text, so the loop still finishes.
        const size_t start = std::min(text.find_first_of(kDigits), text.size());
        const size_t end = std::min(text.find_first_not_of(kDigits, start), text.size());
        shortened.append(text.substr(0, start)) += ShortenDigits(text.substr(start, end - start));
        text.remove_prefix(end);
    }
    return shortened;
}

float ParseFloat(std::string_view text, float fallback) {
    return Parse<float>(text).value_or(fallback);
}

int ParseInt(std::string_view text, int fallback) {
    return Parse<int>(text).value_or(fallback);
}

std::uint16_t ParseUShort(std::string_view text, std::uint16_t fallback) {
    // -1 lies outside the 16-bit range, so unreadable text takes the same way to `fallback` as
    // "70000" does.
    const int value = ParseInt(text, -1);
    return std::in_range<std::uint16_t>(value) ? static_cast<std::uint16_t>(value) : fallback;
}

std::string RemoveChars(std::string text, char unwanted) {
    std::erase(text, unwanted);
    return text;
}

std::string RemoveCharsNewline(std::string text) {
    return RemoveChars(std::move(text), ASCII_NL);
}

std::string RemoveCharsWhiteSpace(std::string text) {
    return RemoveChars(std::move(text), ASCII_WS);
}

std::string RemoveCharsControl(std::string text) {
    // The byte is taken as unsigned because the bytes of a UTF-8 letter beyond ASCII could
    // otherwise be negative and be erased.
    std::erase_if(text, [](unsigned char c) { return c < ASCII_WS && c != ASCII_NL; });
    return text;
}

std::string PascalToSnakeCase(std::string_view text) {
    std::u32string snake;
    for (const char32_t character : Utf8::Decode(text)) {
        const char32_t lower = Utf8::ToLower(character);
        // A character that lowering changes counts as a capital, and each one after the start gets
        // its own underscore: "PlayerHP" gives "player_h_p".
        if (lower != character && !snake.empty()) snake += U'_';
        snake += lower;
    }
    return Utf8::Encode(snake);
}

std::string ReplaceLastOccurrence(std::string source, std::string_view find,
                                  std::string_view replace) {
    // An empty `find` matches at the very end, so `replace` is then appended.
    const size_t at = source.rfind(find);
    if (at != std::string::npos) source.replace(at, find.size(), replace);
    return source;
}

}  // namespace StringExtensions
