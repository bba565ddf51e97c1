#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"

class Collider;

/// Finds which colliders touch and tells their objects, once per pair, after all have moved.
class Physics {
public:
    Physics();
    ~Physics();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Step();

    /// The top of the highest solid collider that a shape meets on its way down by `drop`.
    std::optional<float> GroundBelow(const Rect& shape, float drop) const;

private:
    struct Body;
    struct State;
    std::unique_ptr<State> state;
};
