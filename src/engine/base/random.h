#pragma once

#include <cstdint>

/// A small seedable generator whose draws are the same on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();
    /// 0..1, both included.
    float Value();
    /// From `from` up to but not including `to`, in either direction; equal bounds give `from`.
    int Range(int from, int to);
    /// Between the bounds, both included, in either order.
    float Range(float from, float to);

private:
    std::uint64_t state;
};

/// The game's two generators. Whatever only the eye sees draws from `Looks`, so that the rules
/// play out the same with or without a window.
namespace Random {
void Seed(std::uint64_t seed);
RandomGenerator& Rules();
RandomGenerator& Looks();

inline float Value() {
    return Rules().Value();
}

inline int Range(int from, int to) {
    return Rules().Range(from, to);
}

inline float Range(float from, float to) {
    return Rules().Range(from, to);
}
}  // namespace Random
