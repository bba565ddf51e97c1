/*
 * Reads the words of a command and the texts of a sweep's options as numbers, all through
 * ParseNumber.
 */
#include "playtest/registry.h"

#include <charconv>

#include "playtest/report.h"

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // "12s" stops at the s and is refused; so is an empty text.
    if (error != std::errc{} || end != last) return std::nullopt;
    return number;
}

double Arguments::Number(std::size_t index) const {
    if (const auto number = ParseNumber(words.at(index))) return *number;
    throw Failure("\"{}\" is not a number", words[index]);
}

double Arguments::Number(std::size_t index, double fallback) const {
    // A word that is there but is no number still throws.
    return Has(index) ? Number(index) : fallback;
}

int SweepOptions::Int(const std::string& name) const {
    // Cuts off a fraction: "2.7" gives 2.
    if (const auto number = ParseNumber(Text(name))) return static_cast<int>(*number);
    throw std::invalid_argument(name + " needs a number");
}
