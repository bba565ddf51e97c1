#pragma once

#include "skills/base_skill.h"

/// A thrown weapon. It spins up and shrinks in its owner's hand, harmless, until `Action` hurls it
/// at the place where the foe then stands.
class SkillsRotation : public BaseSkill {
protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;

private:
    /// Shown in flight.
    Ref<GameObject> wake;
    Tween spin, shrink;
};

class XoayBua : public SkillsRotation {};
