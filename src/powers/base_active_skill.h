#pragma once

#include "battle/fighter/caster.h"
#include "engine/scene/component.h"

enum class TypeActiveSkill : int;

/// A skill slot, on its fighter's object. It runs the cycle that all four share: a charge (powers
/// only), then the skill phase, with the hero's cool-down counting beside them. The fighter checks
/// its state and pays the ki before it starts a slot, and mirrors the phases into its animator.
class BaseActiveSkill : public Component {
public:
    /// Binds the slot to a fighter and fills it from a row of the active-skill table.
    void Init(const FighterBase& fighter, TypeActiveSkill kind);

    /// Starts a use, unless the slot is cooling down.
    void ActiveSkill();
    /// A power's animator callbacks: the charge pose is entered (true) or, for power 1, left
    /// (false); and the release pose is entered.
    virtual void OnSkill(bool /*isCharge*/) {}
    virtual void OnAction() {}
    /// Ends both phases without the end steps.
    void Cancel();
    /// Forgets how long the charge has run.
    void ClearChargeTime() { timeChargeSkill = 0; }
    /// Both power slots hear this whenever their fighter reels from a hit, whether they run or
    /// not: the place to remove helpers, copies and armed hit boxes.
    virtual void OnInterrupted() {}

    /// The owner's side; ask it for the fighters at every use.
    Caster caster;
    TypeActiveSkill types{};
    /// The owner's form at set-up.
    CharacterID charId{};

    /// The table's row; a form may overwrite the lengths.
    float KiUsing = 0;
    float TimeSkillCharge = 0, TimeSkillRate = 0, TimeCooldown = 0;
    int IndexPrefabsSkill = 0;

    bool isCharging = false;
    /// The skill phase runs: a strike, a shot or a released power.
    bool isSkilling = false;
    bool IsCooldown = false;

protected:
    /// After the table's row has been copied.
    virtual void SetupSkill() {}
    /// A use has begun, with both phase counters at zero.
    virtual void OnStarted() {}
    /// The skill phase has run out. By default the opponent's AI takes over again.
    virtual void OnEnded();

private:
    void Update() override;

    float timeChargeSkill = 0, timeSkill = 0, timerCooldown = 0;
};
