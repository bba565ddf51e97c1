#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Core::Util::Utils {

// Forgiving readers: blanks around the text are ignored, and anything unreadable is 0 or false.

/// Whether the text is the word "true", in any case.
bool IsBool(std::string_view text);
bool IsInt(std::string_view text);
bool IsFloat(std::string_view text);
bool IsDouble(std::string_view text);
int GetInt(std::string_view text);
std::int64_t GetLong(std::string_view text);
float GetFloat(std::string_view text);
double GetDouble(std::string_view text);
/// Reads "1-2-3". An empty text changes nothing; fewer than three numbers throw.
void GetStringToInt(std::string_view text, int& a, int& b, int& c);

inline bool ConvertIntToBool(int value) {
    return value != 0;
}

/// An integer of the obscured store, 0 if absent.
int GetObsPref(std::string_view key);

/// Whether any character is neither a letter nor a digit, in any script.
bool HasSpecialCharacter(std::string_view text);
std::string CapitalizeFirstLetter(std::string_view text);
bool IsValidEmail(std::string_view text);

}  // namespace Core::Util::Utils

namespace Utils = Core::Util::Utils;

namespace StringExtensions {

inline constexpr char ASCII_NL = '\n';
inline constexpr char ASCII_WS = ' ';

/// Shortens every run of more than three digits: "12345 coins" gives "12.3k coins".
std::string GetShortNumberForm(std::string_view text);

float ParseFloat(std::string_view text, float fallback);
int ParseInt(std::string_view text, int fallback);
std::uint16_t ParseUShort(std::string_view text, std::uint16_t fallback);

std::string RemoveChars(std::string text, char unwanted);
std::string RemoveCharsNewline(std::string text);
std::string RemoveCharsWhiteSpace(std::string text);
/// Keeps line feeds.
std::string RemoveCharsControl(std::string text);
std::string PascalToSnakeCase(std::string_view text);
std::string ReplaceLastOccurrence(std::string source, std::string_view find,
                                  std::string_view replace);

}  // namespace StringExtensions
