#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/random_by_weight.h"
#include "engine/base/random.h"

// Every draw here comes from the rules' generator, so that one seed repeats a whole game.

namespace Core::Util::Utils {

/// Shuffles in place.
template <class List>
void Randomize(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[::Random::Range(i, count)]);
}

/// From `min` to `max`, both included.
int Random(int min, int max);
/// The first index whose running sum reaches a draw from the total; -1 if there is none.
int RollChance(std::span<const float> chances);
int RollEqualChance(int count);

/// A name such as "JacobSmith", for a computer opponent.
std::string RandomName();
/// Ten digits made from the end of the device's id: the player's name until they choose one.
std::string GetRandomNameStick();
/// A digit's value, 1 to 6 for the letters a to f, and 0 for anything else.
int CharToInt(char character);

}  // namespace Core::Util::Utils

namespace Utils = Core::Util::Utils;

namespace RandomTools {

/// `count` different entries in random order. One entry of the list always stays behind.
template <class T>
std::vector<T> PickRandom(std::vector<T> list, int count) {
    Utils::Randomize(list);
    const int taken = std::max(0, std::min(count, static_cast<int>(list.size()) - 1));
    list.erase(list.begin() + taken, list.end());
    return list;
}

/// `count` entries by weight. Each picked weight is set to 0, so none repeats until all are.
template <class T>
std::vector<T> PickRandom(const std::vector<T>& list, int count, std::span<float> weights) {
    std::vector<T> picked;
    for (int i = 0; i < count; ++i) {
        const int index = RandomByWeight::Choose(weights);
        picked.push_back(list.at(index));
        weights[index] = 0;
    }
    return picked;
}

}  // namespace RandomTools

namespace ShuffleListExtensions {

/// From the back: each place in turn takes an entry drawn from those in front of it.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = Random::Range(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

template <class T>
const T& RandomItem(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto at = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    T item = std::move(*at);
    list.erase(at);
    return item;
}

}  // namespace ShuffleListExtensions
