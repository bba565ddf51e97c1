#pragma once

#include <cstddef>
#include <string>

/// Lower-case hexadecimal digits from the system's entropy, for ids and keys. The game's seeded
/// generator is not touched.
std::string RandomToken(std::size_t digits);
