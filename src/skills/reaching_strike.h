#pragma once

#include "skills/skills_movement.h"

class Line;

/// A carried strike that `Init` shoots out from its anchor to where the foe then stands. It stays
/// stretched out until its spawner removes it.
class ReachingStrike : public SkillsMovement {
protected:
    void Bind(Binder& layout) override;
    void OnInit() override;

private:
    Sequence Stretch();

    Ref<Line> line;
};
