#pragma once

#include <cstdint>
#include <string>
#include <variant>

/// The two preference stores. They share one file but no keys.
enum class PrefStore { Plain, Obscured };

/// A stored value. It keeps the type it was written with.
using PrefValue = std::variant<int, bool, float, double, std::string, std::uint64_t>;
