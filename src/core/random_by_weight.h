#pragma once

#include <initializer_list>
#include <span>

/// Picks an index with a chance in proportion to its weight.
namespace Core::Util::RandomByWeight {

/// A weight of 0 is passed over. When all are 0 the answer is the last index, -1 for no weights.
int Choose(std::span<const float> weights);

inline int Choose(std::initializer_list<float> weights) {
    return Choose(std::span(weights));
}

inline int SpawnByWeight(std::span<const float> weights) {
    return Choose(weights);
}

inline int RandomTwoElement(float first, float second) {
    return Choose({first, second});
}

inline int RandomFourElement(float first, float second, float third, float fourth) {
    return Choose({first, second, third, fourth});
}

/// Draws over the weights 10, 20, 30 and 40, and logs the index drawn.
int ExampleRandom();

}  // namespace Core::Util::RandomByWeight

namespace RandomByWeight = Core::Util::RandomByWeight;
