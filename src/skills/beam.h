#pragma once

#include "skills/base_skill.h"

class BoxCollider;
class Line;

/// Gives a line along +x its length, and makes the box cover it.
void StretchBeam(Line& line, BoxCollider& box, float length);

/// A beam. `Init` aims it as the owner sees the foe, wherever the object itself is put, then or
/// later. `Action` shoots it out step by step, pushing its hit box out with it; it holds, may
/// narrow, and goes. Its hit box is switched on in one place only.
class Beam : public BaseSkill {
protected:
    struct Row {
        /// It grows by `valueCrease` a step until it is `maxZ` long.
        float maxZ = 25;
        float valueCrease = 1.2f;
        /// Its hit box is pushed out by this much a growth step while it is nearer than the limit.
        float boxLimit = 15.5f, boxStep = 1.2f;
        bool startsAtOnce = false;
        float holdSeconds = 0;
        /// Width lost in each step after the hold; 0 ends the beam at full width.
        float narrowing = 0;
        /// Seconds from the last narrowing step to its end.
        float linger = 0;
        /// For each side, whether `Init` switches its hit box on; otherwise the template's state
        /// stands. Growing never touches it, so a foe who was inside it from the start and has
        /// been struck once is not struck again.
        BySide<bool> armsAtInit{false, false};
    };

    explicit Beam(const Row& own) : row(own) {}

    void Bind(Binder& layout) override;
    void Awake() override;
    void OnInit() override;
    void OnAction() override { StartSequence(IEStartDrawLine()); }
    virtual Vec2 AimOrigin() const { return caster.Position(); }

    Row row;
    Ref<Line> line;
    /// How far across its hit box reaches, as its template has it; 0 keeps it to the line's width.
    float across = 0;

private:
    Sequence IEStartDrawLine();
};

/// The wave of most first powers. It ends 1.2 s after `Init`, whatever it is doing.
class SkillKameGoku : public Beam {
public:
    SkillKameGoku()
        : Beam({.holdSeconds = 0.4f, .narrowing = 0.1f, .linger = 1, .armsAtInit{true, false}}) {}

protected:
    void OnInit() override;
    Vec2 AimOrigin() const override;
};

/// A thrown line that holds for its template's `timeDestroy`.
class SkillPower1SpiderMan : public Beam {
public:
    SkillPower1SpiderMan() : Beam({.boxLimit = 20, .holdSeconds = 0.4f, .armsAtInit{true, true}}) {}
};

/// One short, wide, slightly stray pulse of a stream.
class UltimatePlasmaIronMan : public Beam {
public:
    UltimatePlasmaIronMan()
        : Beam({.startsAtOnce = true,
                .holdSeconds = 0.01f,
                .narrowing = 0.6f,
                .linger = 0.2f,
                .armsAtInit{true, true}}) {}

protected:
    void OnInit() override;
};

/// A long beam that swells at its muzzle while it is charged.
class UltimateVegeta : public Beam {
public:
    UltimateVegeta()
        : Beam({.maxZ = 40, .valueCrease = 2, .boxLimit = 40, .boxStep = 1.1f, .holdSeconds = 1}) {}

protected:
    void OnInit() override;
    /// It is armed the moment it is fired, and only then.
    void OnAction() override;
};
