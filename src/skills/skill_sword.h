#pragma once

#include "skills/base_skill.h"

/// A giant blade along its object's +x axis. It grows while its owner holds it up, and `Action`
/// swings it down on the foe's side.
class SkillSword : public BaseSkill {
public:
    /// A hidden blade still hits, and its swing still leaves its trace.
    void ShowBlade(bool shown) const { blade->SetActive(shown); }

protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;

private:
    /// The second part of a reef blade is turned to the foe's side.
    void FaceFoe() const;

    Ref<GameObject> blade, swing;
};
