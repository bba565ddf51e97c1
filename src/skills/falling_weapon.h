#pragma once

#include "skills/base_skill.h"

/// A weapon that grows, harmless, from `Init` on. A moment after `Action` it is armed and makes
/// one scripted flight, point first, and a second later it is gone.
class FallingWeapon : public BaseSkill {
protected:
    struct Flight {
        Vec2 from{}, to{};
        float seconds = 0;
    };

    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override { StartSequence(Thor()); }

    virtual float FullScale() const { return 2.3f; }
    /// It waits out of sight for its flight.
    virtual bool WaitsUnseen() const { return true; }
    virtual float Delay() const { return 0.5f; }
    virtual Flight Plan() const = 0;

    /// From high above onto the foe.
    Flight Drop(float seconds) const;
    /// From high up on the owner's side to a point up to three units beside the foe.
    Flight Sweep() const;
    /// The end of a flight from `from` that passes through `point`.
    static Vec2 Beyond(Vec2 from, Vec2 point);

    /// It sweeps in from the side instead of dropping.
    bool isSuperMan = false;

private:
    Sequence Thor();

    /// What shows only in flight, and only after landing.
    Ref<GameObject> wake, impact;
};

/// The weapon of most rains. Those of the tailed forms hover where they are put, and fly from
/// there.
class SkillSword2ThorBonus : public FallingWeapon {
public:
    /// Points the weapon at `target` and leans its first part towards it by 45 degrees.
    void OnRotation(Vec2 target);

protected:
    void Bind(Binder& layout) override;
    void OnAction() override;
    float FullScale() const override;
    bool WaitsUnseen() const override { return !IsHandThrown(); }
    Flight Plan() const override;

private:
    bool IsHandThrown() const;

    /// It turns to its foe as it is fired.
    bool isRotation = false;
};

class UltimateSpider : public FallingWeapon {
protected:
    float Delay() const override { return isSuperMan ? 0.5f : 0; }
    Flight Plan() const override { return isSuperMan ? Sweep() : Drop(0.5f); }
};

/// One of the arsenal's weapons: it flies from its launch point through the foe.
class SkillThanosGreat69Child : public FallingWeapon {
protected:
    bool WaitsUnseen() const override { return false; }
    Flight Plan() const override;
};
