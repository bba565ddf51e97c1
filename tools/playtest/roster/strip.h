#pragma once

#include <string>
#include <vector>

#include "engine/draw/renderer.h"

class Driver;

/// A row of frames from one use of a skill: the end of its charge, and on through its release.
class Strip {
public:
    static constexpr glm::ivec2 kFrameSize{480, 270};

    /// Without a name it takes no pictures.
    Strip(std::string fileName, float chargeSeconds, float skillSeconds);

    /// Takes the next frame if it is due, `age` seconds into the use.
    void Offer(Driver& driver, float age);
    void Save() const;

private:
    std::string name;
    std::vector<float> moments;
    std::vector<Pixels> frames;
};
