#pragma once

#include "skills/base_skill.h"

/// A plain hit box: whoever carries it moves it and switches it.
class SkillHitCollider : public BaseSkill {};

/// A hit box that `Action` opens once, for a fixed time, together with its `objLight`.
class TimedBox : public BaseSkill {
protected:
    struct Window {
        float delay = 0;
        float seconds = 0;
        /// The object goes when the window shuts.
        bool isLast = true;
    };

    explicit TimedBox(Window own) : window(own) {}

    void Bind(Binder& layout) override;
    void OnInit() override { SetOpen(false); }
    void OnAction() override { StartSequence(Run()); }
    /// Places the box just before it opens.
    virtual void Place() {}
    /// Sets it back as it shuts.
    virtual void Unplace() {}

    Window window;
    Ref<GameObject> objLight;

private:
    Sequence Run();
    void SetOpen(bool open) const;
};

/// A light that points at the foe for a second, and is levelled as it goes.
class SkillPower1Kefla : public TimedBox {
public:
    SkillPower1Kefla() : TimedBox({.delay = 0, .seconds = 1}) {}

protected:
    void Place() override { PointAtFoe(); }
    void Unplace() override { Object().localRotation = 0; }
};

/// A strike from above, on the place where the foe stands half a second after `Action`.
class SkillPower1_Thor : public TimedBox {
public:
    SkillPower1_Thor() : TimedBox({.delay = 0.5f, .seconds = 0.5f}) {}

protected:
    void Place() override;
};

/// A box that opens in place and stays afterwards. The hero's may fire itself.
class SkillAutoTurn : public TimedBox {
public:
    SkillAutoTurn() : TimedBox({.delay = 0.1f, .seconds = 1, .isLast = false}) {}

protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;

private:
    /// Without it there is no window, and the collider stays as the template has it.
    bool isSkillIchigo = false;
    bool isAutoAction = false;
};
