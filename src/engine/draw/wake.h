#pragma once

#include <vector>

#include "engine/base/math.h"

class GameObject;

/// Where an object has been in the last second or so, for what it leaves behind.
class Wake {
public:
    void Clear() { samples.clear(); }
    /// Call it once a step.
    void Record(const GameObject& object);
    /// The object's world transform that long ago, or the oldest that is known.
    Affine Ago(float seconds, const GameObject& object) const;

private:
    struct Sample {
        double time;
        Affine transform;
    };

    std::vector<Sample> samples;
};
