#pragma once

#include "skills/base_skill.h"

/// A ball that grows where it is held and, once fired, flies straight on through its target until
/// it has left the field. It hits only in flight.
class Flyer : public BaseSkill {
public:
    float speed = 20;

protected:
    void Bind(Binder& layout) override;
    void OnInit() override;
    void OnAction() override;
    void Launch(Vec2 direction);
    void Update() override;

    /// The ball itself.
    Ref<GameObject> body;
    /// Its glow while it is held.
    Ref<GameObject> gathering;

private:
    /// Shown only in flight, turned along its way.
    Ref<GameObject> wake;
    bool isActiveSkill = false;
    Vec2 vtMoves{};
};

/// The great ball of many second powers; its size and timing go by the owner's family.
class UltimateGoku : public Flyer {
protected:
    void OnInit() override;
    void OnAction() override;
};

class SkillPower1Jiren : public Flyer {
protected:
    void OnInit() override;
};

class UltimateJiren : public Flyer {
public:
    /// A teammate throws it; set before `Init`.
    bool isForCharHelp = false;

    /// A blast in place: armed at once; 0.4 s on, an opponent's ends its owner's second power and
    /// sends its mind back to a fresh choice; then it settles to its own size and is gone 0.7 s
    /// later.
    Sequence IEStartAction();

protected:
    void OnInit() override;
};

/// A boulder that appears when it is thrown, spinning, down at a slant to the foe's side.
class UltimateHulk : public Flyer {
protected:
    void OnInit() override;
    void OnAction() override;

private:
    /// It rolls at a steady rate for as long as it flies.
    void Update() override;

    float spin = 0;
};

/// A ball that is never fired: it stays until its spawner removes it.
class UltimatePicolo : public Flyer {
protected:
    void OnAction() override {}
};
