#pragma once

#include <vector>

#include "skills/base_skill.h"

/// A thrown weapon. It spins up and shrinks in its owner's hand, harmless, until `Action` hurls it
/// at the place where the foe then stands.
class SkillsRotation : public BaseSkill {
public:
    /// Turns its +x to the opponent's or the hero's fighter, or back to 0 without the flag.
    void GetAngleWithEnemy(bool isCheck) const { TurnTo(TargetType::Enemy, isCheck); }
    void GetAngleWithPlayer(bool isCheck) const { TurnTo(TargetType::Player, isCheck); }
    /// Shows only that one of its looks. A number it has no look for leaves them as they are.
    void SetImage(int look) const;

protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;

private:
    void TurnTo(Caster fighter, bool isCheck) const;

    /// Shown in flight.
    Ref<GameObject> wake;
    /// The looks that its spawner can choose from.
    std::vector<Ref<GameObject>> type;
    Tween spin, shrink;
};

class XoayBua : public SkillsRotation {};
