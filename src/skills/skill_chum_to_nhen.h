#pragma once

#include <vector>

#include "engine/draw/art.h"
#include "engine/scene/component.h"

/// A flip-book on a `<sprite>`: it shows its first seven frames once and leaves the sprite empty.
class SkillChumToNhen : public Component {
public:
    void Run() { StartSequence(Set()); }
    /// Frame 7 shows nothing.
    void SetSprite(size_t frame) const;

protected:
    void Bind(Binder& layout) override;

private:
    void Update() override;
    Sequence Set();

    std::vector<Art> allSprite;
    /// Seconds a frame.
    float frequency = 0.6f;
};
