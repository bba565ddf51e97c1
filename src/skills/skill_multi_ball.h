#pragma once

#include <vector>

#include "skills/base_skill.h"

/// A volley of balls that fan out, fall in behind the first and vanish together.
class SkillMultiBall : public BaseSkill {
protected:
    void Bind(Binder& layout) override;
    void OnAction() override;

private:
    void Update() override;
    Sequence SingleHit(Ref<GameObject> ball, Vec2 lead, float riseTime);

    std::vector<Ref<GameObject>> arrobjSkill;
    /// For each ball, the progress at which it is highest.
    std::vector<float> arrPosY;
    /// Progress a second.
    float speed = 0.3f;
};
