#include "core/random_by_weight.h"

#include <numeric>

#include "engine/base/log.h"
#include "engine/base/random.h"

int Core::Util::RandomByWeight::Choose(std::span<const float> weights) {
    const int count = static_cast<int>(weights.size());
    float rest = Random::Value() * std::accumulate(weights.begin(), weights.end(), 0.f);
    int lastPossible = count - 1;
    for (int i = 0; i < count; ++i) {
        if (rest < weights[i]) return i;
        if (weights[i] > 0) lastPossible = i;
        rest -= weights[i];
    }
    // The draw reached the full sum. That must not pick an outcome which its weight rules out.
    return lastPossible;
}

int Core::Util::RandomByWeight::ExampleRandom() {
    const int randomObjectIndex = Choose({10, 20, 30, 40});
    Log::Debug("{}", randomObjectIndex);
    return randomObjectIndex;
}
