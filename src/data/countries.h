#pragma once

#include <string>
#include <vector>

struct Country {
    /// Two letters, which also name its flag's file.
    std::string code;
    /// As its own people write it, in Latin letters.
    std::string name;
};

/// The countries that a player can stand for. The save and the boards hold a row's number, so rows
/// are only ever added at the end.
namespace Countries {
const std::vector<Country>& All();
/// The number itself, or 0 if there is no such row.
int Known(int index);
/// The name of the flag's picture.
std::string Flag(int index);
}  // namespace Countries
