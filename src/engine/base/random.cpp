/*
 * Draws repeatable random numbers: each draw advances a 64-bit counter in NextBits, so the seed
 * and the number of draws so far settle the result.
 */
#include "engine/base/random.h"

#include <cstdlib>

namespace {
RandomGenerator rules(1);
RandomGenerator looks(2);
}  // namespace

std::uint64_t RandomGenerator::NextBits() {
    // SplitMix64: a counter, scrambled.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // 24 bits are as many as a float holds without rounding, so the top draw divides to exactly 1.
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 40) / kLargest;
}

int RandomGenerator::Range(int from, int to) {
    // Equal bounds would make `count` 0, and the modulo below would divide by it.
    if (from == to) return from;
    const auto count = static_cast<std::uint64_t>(std::abs(std::int64_t{to} - from));
    // Range(5, 2) has count 3 and offsets 0 to 2, so it gives 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(NextBits() % count);
    return static_cast<int>(from < to ? from + offset : from - offset);
}

float RandomGenerator::Range(float from, float to) {
    return from + (to - from) * Value();
}

void Random::Seed(std::uint64_t seed) {
    RandomGenerator seeds(seed);
    rules = RandomGenerator(seeds.NextBits());
    looks = RandomGenerator(seeds.NextBits());
}

RandomGenerator& Random::Rules() {
    return rules;
}

RandomGenerator& Random::Looks() {
    return looks;
}
