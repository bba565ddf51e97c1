#pragma once

#include <vector>

#include "skills/base_skill.h"

class Line;

/// A blast that flies up to the foe, pulls it in, swallows both fighters, shrinks, swells and
/// strikes. `Action` destroys a blast fired while another is under way.
class UltimateThanos68 : public BaseSkill {
protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;
    void OnDestroy() override;

private:
    Sequence Fly();
    Sequence TurnOnAffterSkill();
    void Swallow() const;

    /// The part that grows and shrinks; the hit box is on it.
    Ref<GameObject> objCollider;
    /// Shown once it holds the fight.
    Ref<GameObject> storm;
    float speed = 12;
    float timeDelay = 0.5f, valueScale = 4.5f;
    /// It stops once it is this near to the foe.
    float distanceActive = 6;
    bool isHidePersonAtk = true;
};

/// A ring of eight beams round the foe. The owner vanishes, and they stab through one by one.
class UltimateThanos69 : public BaseSkill {
protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;

private:
    void LayOut() const;
    Sequence IEStartDrawLine();
    Sequence CloseIn(size_t first);

    Ref<GameObject> centre;
    std::vector<Ref<Line>> lineRenderers;
    std::vector<Ref<Collider>> collider2Ds;
    float valueCrease = 2.2f;
};
